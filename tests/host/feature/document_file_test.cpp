// Document files of the stand-in: what a save keeps, what a load refuses.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "feature/ZORKeySetZORSiMuStUpDocument.h"
#include "measure/ZORMeasureObjects.h"
#include "modeler/ZORPolyShapes.h"
#include "host/testsupport/DocumentFileText.h"
#include "zhost/Documents.h"
#include "zhost/Errors.h"
#include "zhost/Features.h"
#include "zhost/LiveObjects.h"
#include "zhost/Session.h"

namespace {

using Keys = ZORKeySetZORSiMuStUpDocument;

using testsupport::ReadAll;
using testsupport::Reseal;
using testsupport::WriteAll;

// Each test saves documents under one temporary path and hands them to the fixture, which closes
// them afterwards. TearDown then compares the live object count with the one SetUp took, so a
// reference a test forgets to release fails that test, whatever else it checked.
class DocumentFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    live_ = zhost::LiveObjects();
    // The process id keeps test processes that run at the same time off each other's file. Tests
    // that need a directory or a second name append a suffix to this path.
    path_ = (std::filesystem::temp_directory_path() /
             ("zor_docfile_" + std::to_string(::getpid()) + ".zdoc")).string();
  }
  void TearDown() override {
    // Documents must be closed before the counts are compared, since their objects are still live
    // until then.
    for (ZORDocument* d : docs_) zhost::CloseDocument(d);
    std::filesystem::remove(path_);
    EXPECT_EQ(zhost::Errors().escaped, 0);
    EXPECT_EQ(zhost::LiveObjects(), live_);
    // The per-class listing is produced only on a mismatch, to show which class the surplus
    // objects belong to.
    if (zhost::LiveObjects() != live_)
      for (const auto& [name, n] : zhost::LiveObjectsByClass()) ADD_FAILURE() << name << " " << n;
  }
  // Hands the document to TearDown for closing. A document kept here must not be closed by the
  // test itself unless it is first taken out of docs_, as Reload does.
  ZORDocument* Keep(ZORDocument* d) {
    docs_.push_back(d);
    return d;
  }
  // GetKey returns a counted reference. The holder takes its own, so the one from GetKey is
  // released here; without that, each call would leak a key and TearDown would report it. An
  // attribute the object lacks gives an empty holder.
  ZORSpecAttrKey_var Key(ZORSpecModelObject* f, const char* name) {
    ZORSpecAttrKey* k = Keys::GetKey(f, name);
    ZORSpecAttrKey_var held(k);
    if (k) k->Release();
    return held;
  }
  // Saves `doc`, closes it and loads the file into a new document.
  ZORDocument* Reload(ZORDocument* doc) {
    std::string message;
    EXPECT_EQ(zhost::SaveDocument(doc, path_, &message), S_OK) << message;
    // The document has to be in docs_, so it must have gone through Keep or an earlier Reload:
    // erasing the end iterator is undefined. It is removed before it is closed so that TearDown
    // does not close it a second time.
    docs_.erase(std::find(docs_.begin(), docs_.end(), doc));
    zhost::CloseDocument(doc);
    ZORDocument* loaded = nullptr;
    EXPECT_EQ(zhost::LoadDocument(path_, loaded, &message), S_OK) << message;
    // The loaded document is owned by docs_ from here on, so callers must not close it. A failed
    // load returns null, which callers assert on.
    if (loaded) docs_.push_back(loaded);
    return loaded;
  }
  // Returns the k-th measure, counted from 1, so k = 1 reads Members()[0]; k must be at least 1. A
  // null document, a missing container, a k beyond the end or a member of another class gives
  // null, so the result of Reload can be passed straight in. The pointer is borrowed and is not
  // released.
  static ZORSpecFeatureObject* Measure(ZORDocument* d, int k) {
    ZORMeasureContainerObject* c = d ? d->MeasureContainer() : nullptr;
    if (!c || k > static_cast<int>(c->Members().size())) return nullptr;
    return dynamic_cast<ZORSpecFeatureObject*>(c->Members()[k - 1]);
  }
  // As a member it is constructed before SetUp and destroyed after TearDown, so it exists at both
  // object counts.
  zhost::Session session_;
  long live_ = 0;
  std::string path_;
  std::vector<ZORDocument*> docs_;
};

// Builds a part with one pad, a second body holding an axis system, and two measures, then checks
// the reloaded document piece by piece. The checks use literals or values captured before the
// reload, because the first document is closed by then.
TEST_F(DocumentFileTest, EveryAttributeStampAndModelObjectSurvives) {
  ZORDocument* doc = Keep(zhost::NewDocument("ZORPart"));
  ZORPolyGeometry box;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 10, 20, 30, box), S_OK);
  ZORFeatureObject* pad = zhost::AddPad(zhost::MainBody(doc), box);
  zhost::SetMaterial(zhost::MainBody(doc), 7850.0);
  ZORBodyObject* set = zhost::AddBody(zhost::PartOf(doc), "HybridBody");
  // The coordinates all differ and the directions are permuted, so a swapped component shows up:
  // the checks below expect 2 for the origin's Y and -1 for the second direction's X.
  const ZORMathAxis axis(ZORMathPoint(1, 2, 3), ZORMathVector(0, 1, 0), ZORMathVector(-1, 0, 0),
                         ZORMathVector(0, 0, 1));
  ZORFeatureObject* axisFeature = zhost::AddAxisSystem(set, axis);
  zhost::Modify(pad, box);  // stamps: pad 2, body 2, part 2; pad not up to date
  ZORSpecFeatureObject* m = zhost::NewMeasure(doc, "MEASURE_INERTIA");
  ZORBRepElement* face = zhost::Face(pad, 3);
  // The three links cover different kinds of target: the root product, a feature, and a face that
  // is found through its owner and index.
  EXPECT_EQ(m->AppendLink(Key(m, "_Selection"), zhost::RootProduct(doc)), S_OK);
  EXPECT_EQ(m->AppendLink(Key(m, "_Selection"), pad), S_OK);
  EXPECT_EQ(m->AppendLink(Key(m, "_Selection"), face), S_OK);
  // Drops the reference obtained from zhost::Face; the link appended above must still come back
  // after the reload.
  face->Release();
  const int ends[2] = {1, 3};
  EXPECT_EQ(m->SetListOfIntegers(Key(m, "IndexExternalForMultiSel"), 2, ends), S_OK);
  // 0.1 has no exact binary form, -1e-300 is tiny and negative, and the last has more digits than
  // a double holds. They are compared with plain equality after the load, so the file's text must
  // give back the very same double.
  const double awkward[3] = {0.1, -1e-300, 123456789.123456789};
  EXPECT_EQ(m->SetListOfReals(Key(m, "_CoFG"), 3, awkward), S_OK);
  // The space, the percent sign, the line break and the two-byte UTF-8 character all have to
  // survive a file made of lines and space-separated tokens, where %00 stands for a NUL byte.
  EXPECT_EQ(m->SetString(Key(m, "_ProductName"), ZORUnicodeString("Multi 100% \n\xC3\xA9"), 0), S_OK);
  EXPECT_EQ(m->SetSpecObject(Key(m, "_ASystemSpecObj"), axisFeature, 0), S_OK);
  EXPECT_EQ(m->SetListOfIntegers(Key(m, "_Customization"), 0, nullptr), S_OK);  // stored empty
  // An attribute added to this one object and left without a value: the key itself has to be
  // saved, which the check on FeatureName after the reload confirms.
  ZORSpecAttrKey* name = m->AddAttribute("FeatureName", 18, 0);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(m->GetListSize(name), 0);
  name->Release();
  // Captured now because m must not be used once its document is closed. Adding the attribute is
  // not among the eight writes, so it leaves the stamp alone.
  const int stamp = m->GetUpdateStamp();  // 1, then 8 writes
  EXPECT_EQ(stamp, 9);
  ZORSpecFeatureObject* g = zhost::NewMeasure(doc, "MEASURE");
  zhost::SetMeasureKind(g, 1);

  // From here on doc, pad, m, g and axisFeature belong to a closed document and must not be
  // touched.
  ZORDocument* back = Reload(doc);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Name(), "Part1");
  ZORPartObject* part = zhost::PartOf(back);
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->Children().size(), 2u);
  auto* body = dynamic_cast<ZORBodyObject*>(part->Children()[0]);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->AliasText(), "PartBody");
  EXPECT_DOUBLE_EQ(body->Material()->Density(), 7850.0);
  auto* pad2 = dynamic_cast<ZORFeatureObject*>(body->Children()[0]);
  ASSERT_NE(pad2, nullptr);
  EXPECT_EQ(pad2->AliasText(), "Pad.1");
  // The pad was saved while out of date and must load that way. A load that ran an update or
  // counted its own changes would alter the stamps or the flag.
  EXPECT_EQ(pad2->GetUpdateStamp(), 2);
  EXPECT_EQ(pad2->IsUpToDate(), 0);
  EXPECT_EQ(body->GetUpdateStamp(), 2);
  EXPECT_EQ(part->GetUpdateStamp(), 2);
  zhost::geom::VolumeProperties vp;
  ASSERT_EQ(pad2->Geometry()->SolidVolume(vp), S_OK);
  // The pad was modified with the same box, so the volume is still 10 * 20 * 30 = 6000.
  EXPECT_NEAR(vp.volume, 10.0 * 20.0 * 30.0, 1e-9);
  EXPECT_EQ(pad2->Geometry()->FaceCount(), 6u);
  auto* axis2 = dynamic_cast<ZORFeatureObject*>(part->Children()[1]->Children()[0]);
  ASSERT_NE(axis2, nullptr);
  EXPECT_EQ(axis2->AxisValue().GetOrigin().GetY(), 2.0);
  EXPECT_EQ(axis2->AxisValue().GetSecondDirection().GetX(), -1.0);

  ZORSpecFeatureObject* m2 = Measure(back, 1);
  ASSERT_NE(m2, nullptr);
  EXPECT_EQ(m2->AliasText(), "MEASURE_INERTIA.1");
  EXPECT_EQ(m2->StartUpVersion(), 1);
  // Still 9: setting the attributes while loading must not count as further writes.
  EXPECT_EQ(m2->GetUpdateStamp(), stamp);
  ZORSpecAttrKey_var sel = Key(m2, "_Selection");
  ASSERT_EQ(m2->GetListSize(sel), 3);
  ZORBaseUnknown* link = nullptr;
  ASSERT_EQ(m2->GetLink(sel, link, 1), S_OK);
  // The link arrives as a base interface pointer, so it is compared with the identity pointer of
  // the expected object and not with the typed pointer. Links are numbered from 1.
  EXPECT_EQ(link, ZORIdentityOf(zhost::RootProduct(back)));
  // GetLink hands out a reference, and the next call overwrites the variable, so it is released
  // each time before going on.
  link->Release();
  ASSERT_EQ(m2->GetLink(sel, link, 2), S_OK);
  EXPECT_EQ(link, ZORIdentityOf(pad2));
  link->Release();
  ASSERT_EQ(m2->GetLink(sel, link, 3), S_OK);
  auto* face2 = dynamic_cast<ZORBRepElement*>(link);
  ASSERT_NE(face2, nullptr);
  EXPECT_EQ(face2->Owner(), pad2);
  EXPECT_EQ(face2->Dimension(), 2);
  // Face numbers count from 1 and Index from 0, so the face taken as number 3 comes back with
  // index 2.
  EXPECT_EQ(face2->Index(), 2u);
  link->Release();
  std::vector<int> ints;
  EXPECT_EQ(m2->GetListOfIntegers(Key(m2, "IndexExternalForMultiSel"), ints), S_OK);
  EXPECT_EQ(ints, (std::vector<int>{1, 3}));
  std::vector<double> reals;
  EXPECT_EQ(m2->GetListOfReals(Key(m2, "_CoFG"), reals), S_OK);
  EXPECT_EQ(reals, (std::vector<double>{0.1, -1e-300, 123456789.123456789}));
  ZORUnicodeString text;
  EXPECT_EQ(m2->GetString(Key(m2, "_ProductName"), text, 0), S_OK);
  EXPECT_STREQ(text.ConvertToChar(), "Multi 100% \n\xC3\xA9");
  ZORISpecObject* f = nullptr;
  ASSERT_EQ(m2->GetSpecObject(Key(m2, "_ASystemSpecObj"), f, 0), S_OK);
  EXPECT_EQ(ZORIdentityOf(f), ZORIdentityOf(axis2));
  f->Release();
  // An attribute set to an empty list and one that was never set both hold no elements;
  // TestAttributeName tells them apart, and the file has to keep that difference.
  EXPECT_EQ(m2->TestAttributeName("_Customization"), 1);  // valuated, empty
  EXPECT_EQ(m2->GetListSize(Key(m2, "_Customization")), 0);
  EXPECT_EQ(m2->TestAttributeName("_InertiaMat"), 0);      // never valuated
  EXPECT_TRUE(!!Key(m2, "FeatureName"));
  auto* g2 = dynamic_cast<ZORGenericMeasureObject*>(Measure(back, 2));
  ASSERT_NE(g2, nullptr);
  // Starts at a value the test does not expect, so a call that succeeds without writing the result
  // still fails the check below.
  int kind = -1;
  EXPECT_EQ(g2->GetMeasureKind(kind), S_OK);
  EXPECT_EQ(kind, 1);
  EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

// A measure of start-up version 0 lacks attributes that version 1 has, such as _CoFG. Loading must
// keep the saved version and must not add the newer keys, while values the older measure does
// have, here _Area, still come back.
TEST_F(DocumentFileTest, AnOlderMeasureStaysWithoutTheLaterAttributes) {
  ZORDocument* doc = Keep(zhost::NewDocument("ZORPart"));
  ZORSpecFeatureObject* legacy = zhost::InstantiateLegacy(doc);
  EXPECT_EQ(legacy->SetReal(Key(legacy, "_Area"), 2.5, 0), S_OK);
  ZORDocument* back = Reload(doc);
  ZORSpecFeatureObject* m = Measure(back, 1);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->StartUpVersion(), 0);
  EXPECT_FALSE(!!Key(m, "_CoFG"));
  EXPECT_EQ(m->TestAttributeName("_CoFG"), 0);
  double area = 0;
  EXPECT_EQ(m->GetReal(Key(m, "_Area"), area, 0), S_OK);
  EXPECT_EQ(area, 2.5);
}

// Damages one good file in several ways and expects each refusal to name its own reason. Text
// changed without resealing is stopped by the checksum or by the missing end; resealed text gets
// past the checksum, so the later checks are reached.
TEST_F(DocumentFileTest, BrokenFilesAreRefusedWithoutADocument) {
  ZORDocument* doc = Keep(zhost::NewDocument("ZORPart"));
  ZORPolyGeometry box;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 1, 2, 3, box), S_OK);
  zhost::AddPad(zhost::MainBody(doc), box);
  ZORSpecFeatureObject* m = zhost::NewMeasure(doc, "MEASURE_INERTIA");
  m->SetReal(Key(m, "_Mass"), 4.0, 0);
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(doc, path_, &message), S_OK) << message;
  const std::string good = ReadAll(path_);
  // The start of the last object's record. One case cuts 20 characters further on, inside that
  // object, and another drops the object entirely.
  const std::size_t cut = good.find("obj 6");
  ASSERT_NE(cut, std::string::npos);
  std::string flipped = good;
  // Overwrites the first character, so "val 4" becomes "xal 4". The same text serves twice: as it
  // stands it fails on the checksum, resealed it fails on the value.
  flipped[good.find("val 4")] = 'x';
  std::string later = good;
  // "ZORHOSTDOC 2" is 12 characters long, so only the version digit changes and the line break
  // stays in place.
  later.replace(0, 12, "ZORHOSTDOC 3");
  std::string deep = good;
  deep.replace(deep.find("alias"), 0, "frobnicate 1\n");  // unknown records are skipped
  struct Case {
    const char* what;
    std::string text;
    const char* reason;  // empty: loads
  };
  // The case cut at an object end keeps the last "end" line but loses the eof record, so a file
  // that stops at a tidy place is still seen as truncated. The dropped-object case keeps the eof
  // record as it was, and the refusal is about the count.
  for (const Case& c : {Case{"truncated inside an object", good.substr(0, cut + 20), "truncated"},
                        Case{"truncated at an object end", good.substr(0, good.rfind("end\n") + 4),
                             "truncated"},
                        Case{"last object dropped, resealed",
                             Reseal(good.substr(0, cut) + good.substr(good.rfind("eof"))), "count"},
                        Case{"one byte changed", flipped, "checksum"},
                        Case{"malformed value, resealed", Reseal(flipped), "malformed attribute value"},
                        Case{"later version, resealed", Reseal(later), "later version"},
                        Case{"empty", "", "truncated"},
                        Case{"unknown record, resealed", Reseal(deep), ""}}) {
    SCOPED_TRACE(c.what);
    WriteAll(path_, c.text);
    // Taken anew for each case, because the saved document is still open and a case that loads
    // adds another one to docs_.
    const long before = zhost::LiveObjects();
    ZORDocument* loaded = nullptr;
    ZORResult rc = zhost::LoadDocument(path_, loaded, &message);
    if (*c.reason) {
      EXPECT_EQ(rc, E_FAIL);
      EXPECT_EQ(loaded, nullptr);
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
      EXPECT_EQ(zhost::LiveObjects(), before);  // nothing half-made
    } else {
      EXPECT_EQ(rc, S_OK) << message;
      if (loaded) docs_.push_back(loaded);
    }
  }
  ZORDocument* loaded = nullptr;
  EXPECT_EQ(zhost::LoadDocument(path_ + ".missing", loaded, &message), E_FAIL);
  EXPECT_NE(message.find("cannot open"), std::string::npos);
}

// The save writes a fresh temporary file beside the target: files of the
// user's named like a temporary, and links placed there, are never touched.
TEST_F(DocumentFileTest, SavingTouchesNoOtherFileAndKeepsTheOldOneOnFailure) {
  ZORDocument* doc = Keep(zhost::NewDocument("ZORPart"));
  std::string message;
  namespace fs = std::filesystem;
  // Clearing the directory first removes what an interrupted run with the same process id may have
  // left, which would upset the entry count at the end.
  const std::string dir = path_ + ".dir";
  fs::remove_all(dir);
  fs::create_directory(dir);
  const std::string target = dir + "/doc.zdoc";
  const std::string victim = dir + "/victim.txt";
  WriteAll(target, "old content\n");
  WriteAll(target + ".tmp", "the user's own file\n");
  WriteAll(victim, "pointed at\n");
  // The link has another name a temporary might take. A save that opened it for writing would
  // follow it and overwrite the victim file.
  fs::create_symlink(victim, target + ".tmp" + std::to_string(::getpid()));
  // Mode 0640 is neither 0600 nor 0644, so the check after the save shows that the target's mode
  // was carried over to the file that replaces it.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A file-size limit makes the write fail part-way (as a full disk would).
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Passing the size limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with EFBIG and the save can report it.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again without privileges. Eight
  // bytes is less than the 13 of the header line, so no document fits.
  small.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const ZORResult cut = zhost::SaveDocument(doc, target, &message);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // The limit and the signal are restored before any check runs, since the limit applies to every
  // file the process writes, including a log that test output goes to.
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(cut, E_FAIL);
  // The message names the file the caller asked for, not the temporary one the write failed on.
  EXPECT_EQ(message, "cannot write " + target + ": " + std::strerror(EFBIG));
  EXPECT_EQ(ReadAll(target), "old content\n");

  EXPECT_EQ(zhost::SaveDocument(doc, target, &message), S_OK) << message;
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(ReadAll(target).rfind("ZORHOSTDOC 2\n", 0), 0u);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ReadAll(target + ".tmp"), "the user's own file\n");
  EXPECT_EQ(ReadAll(victim), "pointed at\n");
  int entries = 0; // the target, the user's file, the victim and the link: no temporary left
  for (const auto& e : fs::directory_iterator(dir))
    entries += e.path().empty() ? 0 : 1;
  // Counted after the failed save and the good one, so neither may leave a temporary behind.
  EXPECT_EQ(entries, 4);

  // No temporary can be created in a directory that does not exist, and the system's reason has to
  // reach the caller.
  EXPECT_EQ(zhost::SaveDocument(doc, path_ + ".nodir/x/doc.zdoc", &message), E_FAIL);
  EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
  EXPECT_EQ(zhost::SaveDocument(nullptr, target, &message), E_FAIL);
  fs::remove_all(dir);
}

// Hostile records of a good file, resealed: each is refused with its line, and
// every file that loads saves to a file that loads to the same text.
TEST_F(DocumentFileTest, RecordsThatCannotRoundTripAreRefusedWithTheirLine) {
  // The pad, the density and the mass are there to give the cases below an alias, a material and
  // an attribute record to alter.
  ZORDocument* doc = Keep(zhost::NewDocument("ZORPart"));
  ZORPolyGeometry box;
  ASSERT_EQ(zhost::geom::Box({0, 0, 0}, 1, 2, 3, box), S_OK);
  zhost::AddPad(zhost::MainBody(doc), box);
  zhost::SetMaterial(zhost::PartOf(doc), 7800.0);
  ZORSpecFeatureObject* m = zhost::NewMeasure(doc, "MEASURE_INERTIA");
  m->SetReal(Key(m, "_Mass"), 4.0, 0);
  std::string message;
  ASSERT_EQ(zhost::SaveDocument(doc, path_, &message), S_OK) << message;
  const std::string good = ReadAll(path_);
  // The 1-based line of the first occurrence of `what` in `text`.
  auto lineOf = [](const std::string& text, const std::string& what) {
    // Adds 1 to the number of line breaks before the match. The text must occur, as the position
    // is used without a check.
    const std::size_t at = text.find(what);
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
  };
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    // Changes the first occurrence in a copy of the good text. If the text is not there, replace
    // throws, so a case cannot quietly run on an unchanged file.
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  struct Case {
    const char* what;
    std::string text;
    std::string marker; // the line refused
    const char* reason;
  };
  // A whole record, the attr line with its val line, so writing it twice gives two well-formed
  // records and only the repetition is wrong.
  const std::string massAttr = "attr _Mass real 0 0 0 1 1\nval 4\n";
  const Case cases[] = {
      {"NUL in a type token", replaced("obj 4 Pad 3", "obj 4 Pad%00x 3"), "obj 4",
       "malformed type"},
      {"NUL first in an alias", replaced("alias Pad.1", "alias %00Pad"), "alias %00",
       "malformed alias"},
      {"a single-valued attribute given twice", replaced(massAttr, massAttr + massAttr),
       "attr _Mass", "attribute _Mass given twice"},
      {"an infinite density", replaced("material 7800", "material inf"), "material",
       "material density"},
      {"a density that is not a number", replaced("material 7800", "material nan"), "material",
       "material density"},
      {"a density of zero", replaced("material 7800", "material 0"), "material",
       "material density"},
      {"a negative density", replaced("material 7800", "material -7800"), "material",
       "material density"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Line numbers are worked out on the resealed text, since that is what the loader reads.
    std::string text = Reseal(c.text);
    WriteAll(path_, text);
    ZORDocument* loaded = nullptr;
    EXPECT_EQ(zhost::LoadDocument(path_, loaded, &message), E_FAIL);
    EXPECT_EQ(loaded, nullptr);
    // A repeated record is refused at its second occurrence.
    int line = lineOf(text, c.marker);
    if (std::string(c.what).find("twice") != std::string::npos)
      line = lineOf(text.substr(text.find(c.marker) + 1), c.marker) + line - 1;
    EXPECT_NE(message.find("line " + std::to_string(line) + ": " + c.reason), std::string::npos)
        << message;
  }
  // The good file loads and saves to the same text, twice over.
  for (int round = 0; round < 2; ++round) {
    WriteAll(path_, good);
    ZORDocument* loaded = nullptr;
    ASSERT_EQ(zhost::LoadDocument(path_, loaded, &message), S_OK) << message;
    ASSERT_EQ(zhost::SaveDocument(loaded, path_, &message), S_OK) << message;
    zhost::CloseDocument(loaded);
    // Equality of the whole text means that object order, number format and checksum must all come
    // out the same after a load.
    EXPECT_EQ(ReadAll(path_), good);
  }
}

// What is not a regular file is refused before anything is read: a pipe does
// not block the load, a device does not fill memory; the same holds for the
// part files a product refers to.
TEST_F(DocumentFileTest, OnlyRegularFilesAreRead) {
  namespace fs = std::filesystem;
  const std::string dir = path_ + ".dir";
  fs::remove_all(dir);
  fs::create_directory(dir);
  const std::string pipe = dir + "/pipe.zdoc";
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a load
  // that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::string message;
  // /dev/zero never reaches an end, and a directory can exist under the name without holding any
  // file content.
  for (const std::string& path : {pipe, std::string("/dev/zero"), dir}) {
    SCOPED_TRACE(path);
    ZORDocument* loaded = nullptr;
    EXPECT_EQ(zhost::LoadDocument(path, loaded, &message), E_FAIL);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_NE(message.find("not a regular file: " + path), std::string::npos) << message;
  }
  // A (sparse) file above the 1 GiB a document may hold is refused unread.
  const std::string huge = dir + "/huge.zdoc";
  { std::ofstream(huge) << "ZORHOSTDOC 2\n"; }
  // One byte over the limit, 1073741825 in all. The header line is valid, so the refusal must come
  // from the size and not from the content.
  fs::resize_file(huge, (std::uintmax_t{1} << 30) + 1);
  {
    ZORDocument* loaded = nullptr;
    EXPECT_EQ(zhost::LoadDocument(huge, loaded, &message), E_FAIL);
    EXPECT_NE(message.find("file too large: " + huge), std::string::npos) << message;
  }
  // A product whose part file is replaced by a pipe.
  ZORDocument* part = zhost::NewDocument("ZORPart");
  const std::string partFile = dir + "/part.zdoc";
  // The part is saved before the product, so the product's file can refer to it by this path; the
  // refusal at the end names the same path.
  ASSERT_EQ(zhost::SaveDocument(part, partFile, &message), S_OK) << message;
  ZORDocument* product = zhost::NewDocument("ZORProduct");
  zhost::AddInstance(zhost::RootProduct(product), part);
  const std::string productFile = dir + "/product.zdoc";
  ASSERT_EQ(zhost::SaveDocument(product, productFile, &message), S_OK) << message;
  // These two documents never went through Keep, so the test closes them itself.
  zhost::CloseDocument(product);
  zhost::CloseDocument(part);
  // mkfifo fails when the name is taken, so the saved part has to go first.
  fs::remove(partFile);
  ASSERT_EQ(::mkfifo(partFile.c_str(), 0644), 0);
  ZORDocument* loaded = nullptr;
  // The product's own file is regular and readable; the refusal comes from the part it refers to
  // and must fail the whole load. The object count in TearDown also covers whatever had been built
  // of the product by then.
  EXPECT_EQ(zhost::LoadDocument(productFile, loaded, &message), E_FAIL);
  EXPECT_NE(message.find("not a regular file: " + partFile), std::string::npos) << message;
  fs::remove_all(dir);
}

}  // namespace

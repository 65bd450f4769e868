// The initialisation of a part document's measure container connects each
// generic measure under the container and then the measure's graphical
// items under the measure, from its last item down to its first, each
// connection announced by its own creation notification. Inertia measures
// have no items to connect.
#include <string>
#include <utility>
#include <vector>

#include "FeatureFixture.h"
#include "measure/ZORISiMeasureItems.h"
#include "product/ZORInit.h"
#include "zhost/Containers.h"
#include "zhost/GenericMeasures.h"

namespace {

using Link = std::pair<std::string, std::string>; // father, child

class ContainerItemsTest : public FeatureTest {
protected:
  // The ids of the measure's items, first item first.
  static std::vector<std::string> ItemIds(ZORBaseUnknown* measure) {
    std::vector<std::string> ids;
    ZORISiMeasureItems_var items(measure);
    for (int k = 0; !!items && k < items->GetNbItems(); ++k) {
      ZORBaseUnknown* item = items->GetItem(k);
      ids.push_back(zhost::SessionId(item));
      item->Release();
    }
    return ids;
  }
  static std::string Id(ZORBaseUnknown* object) { return zhost::SessionId(ZORIdentityOf(object)); }
};

TEST_F(ContainerItemsTest, ItemsAreConnectedUnderTheirMeasureFromTheLastDown) {
  ZORISiMeasure_var first = NewGeneric();
  ZORISiMeasureInertia_var inertia = NewInertia();
  ZORISiMeasure_var second = NewGeneric();
  zhost::SetMeasureItems(first, 3);
  zhost::SetMeasureItems(second, 2);
  const std::vector<std::string> a = ItemIds(first), b = ItemIds(second);
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 2u);
  ZORBaseUnknown* container = static_cast<ZORBaseUnknown*>(zhost::MeasureContainer(doc_));
  const std::string cont = Id(container), g1 = Id(first), g2 = Id(second);

  zhost::ClearLog();
  ZORInit_var init(container);
  ASSERT_TRUE(!!init);
  init->Init(1);

  // Every connection of the initialisation, in the order it was made.
  std::vector<Link> connected, announced;
  const std::string prefix = "ZORCreate child=";
  for (const zhost::LogEntry& e : zhost::Log()) {
    if (e.operation == "ConnectChild") connected.emplace_back(e.target, e.detail);
    if (e.operation == "DispatchNotification" && e.detail.rfind(prefix, 0) == 0) {
      // "ZORCreate child=<child> father=<father> mode=0", sent by the child.
      const std::size_t f = e.detail.find(" father=");
      const std::size_t m = e.detail.find(" mode=");
      ASSERT_NE(f, std::string::npos);
      ASSERT_NE(m, std::string::npos);
      EXPECT_EQ(e.detail.substr(m), " mode=0");
      const std::string child = e.detail.substr(prefix.size(), f - prefix.size());
      EXPECT_EQ(e.target, child);
      announced.emplace_back(e.detail.substr(f + 8, m - f - 8), child);
    }
  }
  const std::vector<Link> expected{
      {Id(zhost::PartOf(doc_)), cont}, // the container under the part
      {cont, g1},
      {g1, a[2]},
      {g1, a[1]},
      {g1, a[0]},
      {cont, g2},
      {g2, b[1]},
      {g2, b[0]},
  };
  EXPECT_EQ(connected, expected);
  // Each connection, items included, is announced once, in the same order.
  EXPECT_EQ(announced, expected);
  // The inertia measure is connected to nothing here.
  for (const Link& l : connected) {
    EXPECT_NE(l.first, Id(inertia));
    EXPECT_NE(l.second, Id(inertia));
  }
}

} // namespace

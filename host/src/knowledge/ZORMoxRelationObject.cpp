#include "knowledge/ZORMoxRelationObject.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "knowledge/ZORMoxParmObjects.h"
#include "object/ZORError.h"

struct ZORMoxRelationObject::Node {
  enum class Kind { Number, Input, Negate, Add, Sub, Mul, Div } kind = Kind::Number;
  double number = 0.0;
  int input = 0; // 1-based
  std::unique_ptr<Node> left, right;
};

namespace {

using Node = ZORMoxRelationObject::Node;

// Recursive descent over: expr := term {(+|-) term}; term := unary {(*|/)
// unary}; unary := - unary | primary; primary := number | aK | ( expr ).
// Numbers follow the C locale ('.' decimal point, optional exponent).
class Parser {
public:
  Parser(const std::string& text, int inputCount) : s_(text), inputs_(inputCount) {}

  std::unique_ptr<Node> Parse() {
    auto root = Expr();
    Skip();
    if (!root || pos_ != s_.size()) return nullptr;
    return root;
  }

private:
  void Skip() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' ||
                                s_[pos_] == '\r'))
      ++pos_;
  }
  bool Eat(char c) {
    Skip();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  static std::unique_ptr<Node> Binary(Node::Kind kind, std::unique_ptr<Node> l,
                                      std::unique_ptr<Node> r) {
    if (!l || !r) return nullptr;
    auto n = std::make_unique<Node>();
    n->kind = kind;
    n->left = std::move(l);
    n->right = std::move(r);
    return n;
  }
  std::unique_ptr<Node> Expr() {
    auto left = Term();
    while (left) {
      if (Eat('+')) left = Binary(Node::Kind::Add, std::move(left), Term());
      else if (Eat('-')) left = Binary(Node::Kind::Sub, std::move(left), Term());
      else break;
    }
    return left;
  }
  std::unique_ptr<Node> Term() {
    auto left = Unary();
    while (left) {
      if (Eat('*')) left = Binary(Node::Kind::Mul, std::move(left), Unary());
      else if (Eat('/')) left = Binary(Node::Kind::Div, std::move(left), Unary());
      else break;
    }
    return left;
  }
  std::unique_ptr<Node> Unary() {
    if (++depth_ > 256) return nullptr; // no unbounded recursion on hostile text
    std::unique_ptr<Node> result;
    if (Eat('-')) {
      auto operand = Unary();
      if (operand) {
        result = std::make_unique<Node>();
        result->kind = Node::Kind::Negate;
        result->left = std::move(operand);
      }
    } else {
      result = Primary();
    }
    --depth_;
    return result;
  }
  std::unique_ptr<Node> Primary() {
    Skip();
    if (pos_ >= s_.size()) return nullptr;
    const char c = s_[pos_];
    if (c == '(') {
      ++pos_;
      auto inner = Expr();
      if (!inner || !Eat(')')) return nullptr;
      return inner;
    }
    if (c == 'a') {
      size_t p = pos_ + 1;
      long k = 0;
      size_t digits = 0;
      while (p < s_.size() && s_[p] >= '0' && s_[p] <= '9' && digits < 9) {
        k = k * 10 + (s_[p] - '0');
        ++p;
        ++digits;
      }
      if (digits == 0 || k < 1 || k > inputs_) return nullptr;
      if (p < s_.size() && s_[p] >= '0' && s_[p] <= '9') return nullptr;
      pos_ = p;
      auto n = std::make_unique<Node>();
      n->kind = Node::Kind::Input;
      n->input = static_cast<int>(k);
      return n;
    }
    if ((c >= '0' && c <= '9') || c == '.') {
      // strtod follows the C locale of the process; the stand-in never
      // changes LC_NUMERIC, so '.' is the decimal point.
      const char* begin = s_.c_str() + pos_;
      char* end = nullptr;
      const double v = std::strtod(begin, &end);
      if (end == begin) return nullptr;
      pos_ += static_cast<size_t>(end - begin);
      auto n = std::make_unique<Node>();
      n->number = v;
      return n;
    }
    return nullptr;
  }

  const std::string& s_;
  int inputs_;
  size_t pos_ = 0;
  int depth_ = 0;
};

double Compute(const Node& n, const std::vector<ZORMoxParmObject*>& inputs) {
  switch (n.kind) {
  case Node::Kind::Number: return n.number;
  case Node::Kind::Input: return inputs[static_cast<size_t>(n.input - 1)]->StoredValue();
  case Node::Kind::Negate: return -Compute(*n.left, inputs);
  case Node::Kind::Add: return Compute(*n.left, inputs) + Compute(*n.right, inputs);
  case Node::Kind::Sub: return Compute(*n.left, inputs) - Compute(*n.right, inputs);
  case Node::Kind::Mul: return Compute(*n.left, inputs) * Compute(*n.right, inputs);
  case Node::Kind::Div: return Compute(*n.left, inputs) / Compute(*n.right, inputs);
  }
  return 0.0;
}

} // namespace

ZORMoxRelationObject* ZORMoxRelationObject::Make(const std::string& name, ZORMoxParmObject* output,
                                                 const std::vector<ZORMoxParmObject*>& inputs,
                                                 const std::string& body) {
  if (!output) return nullptr;
  for (ZORMoxParmObject* input : inputs)
    if (!input) return nullptr;
  auto root = Parser(body, static_cast<int>(inputs.size())).Parse();
  if (!root) return nullptr;
  return new ZORMoxRelationObject(name, output, inputs, body, std::move(root));
}

ZORMoxRelationObject::ZORMoxRelationObject(const std::string& name, ZORMoxParmObject* output,
                                           const std::vector<ZORMoxParmObject*>& inputs,
                                           std::string body, std::unique_ptr<Node> root)
    : ZORImplements("ZORMoxRelation"), name_(name), output_(output), inputs_(inputs),
      body_(std::move(body)), root_(std::move(root)) {
  output_->AddRef();
  for (ZORMoxParmObject* input : inputs_) {
    input->AddRef();
    input->AddDependant(this);
  }
}

ZORMoxRelationObject::~ZORMoxRelationObject() {
  for (ZORMoxParmObject* input : inputs_) {
    input->RemoveDependant(this);
    input->Release();
  }
  output_->Release();
}

ZORUnicodeString ZORMoxRelationObject::GetName() { return ZORUnicodeString(name_.c_str()); }

ZORListValZORBaseUnknown_var* ZORMoxRelationObject::GetInputs() {
  auto* list = new ZORListValZORBaseUnknown_var();
  for (ZORMoxParmObject* input : inputs_)
    list->Append(ZORBaseUnknown_var(static_cast<ZORBaseUnknown*>(input)));
  return list;
}

ZORBaseUnknown* ZORMoxRelationObject::GetOutput() { return output_; }

ZORResult ZORMoxRelationObject::Activate(ZORMox::Boolean active) {
  active_ = active == ZORMox::True;
  if (active_) Evaluate();
  return S_OK;
}

void ZORMoxRelationObject::Evaluate() {
  if (!active_) return;
  if (evaluating_) throw ZORError("update cycle");
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(evaluating_);
  const double result = Compute(*root_, inputs_);
  if (!std::isfinite(result)) {
    broken_ = true;
    return;
  }
  broken_ = false;
  output_->Valuate(result);
}

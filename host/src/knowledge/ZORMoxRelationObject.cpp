/*
 * Computes one parameter from others by a small arithmetic formula. Make parses the body into a
 * tree and refuses bad text, so a relation that exists can be evaluated. The constructor enters
 * the relation with its inputs, whose Valuate then calls Evaluate; that computes the tree and
 * valuates the output, which may set off further relations. Limits on tree height and chain length
 * bound the recursion, and a flag per relation catches cycles.
 */
#include "knowledge/ZORMoxRelationObject.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "knowledge/ZORMoxParmObjects.h"
#include "object/ZORError.h"

// One step of a parsed formula. Number uses number, Input uses input, Negate has just a left
// child, and the four binary kinds have both.
struct ZORMoxRelationObject::Node {
  enum class Kind { Number, Input, Negate, Add, Sub, Mul, Div } kind = Kind::Number;
  double number = 0.0;
  int input = 0; // 1-based
  int height = 1; // of the tree below and with this node
  std::unique_ptr<Node> left, right;
  // Children are taken down without recursion (a tree is at most kMaxDepth
  // high, but a destructor should not rely on it).
  ~Node() {
    std::vector<std::unique_ptr<Node>> stack;
    if (left) stack.push_back(std::move(left));
    if (right) stack.push_back(std::move(right));
    while (!stack.empty()) {
      // A popped node hands its children to the stack before it dies, so its own destructor finds
      // none and does not descend.
      std::unique_ptr<Node> n = std::move(stack.back());
      stack.pop_back();
      if (n->left) stack.push_back(std::move(n->left));
      if (n->right) stack.push_back(std::move(n->right));
    }
  }
};

namespace {

using Node = ZORMoxRelationObject::Node;

// The deepest formula: parentheses and signs nest at most this deep, and the
// parsed tree is at most this high, so that neither the parser nor the
// evaluator recurses further ("1+1+...+1" of more terms is refused).
constexpr int kMaxDepth = 256;
// The longest chain of relations one valuation sets off.
constexpr int kMaxChain = 1024;

// Recursive descent over: expr := term {(+|-) term}; term := unary {(*|/)
// unary}; unary := - unary | primary; primary := number | aK | ( expr ).
// Numbers follow the C locale ('.' decimal point, optional exponent).
class Parser {
public:
  // Keeps a reference to the text, which must outlive the parser.
  Parser(const std::string& text, int inputCount) : s_(text), inputs_(inputCount) {}

  std::unique_ptr<Node> Parse(std::string& error) {
    auto root = Expr();
    Skip();
    // The whole text must be used up: "a1 a2" yields a tree for a1 but is refused for what
    // follows.
    if (root && pos_ == s_.size()) return root;
    if (tooDeep_)
      error = "formula nested deeper than " + std::to_string(kMaxDepth);
    else
      error = "syntax error at offset " + std::to_string(pos_);
    return nullptr;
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
  // A missing side makes the result null, which ends the loops in Expr and Term and carries the
  // failure up to Parse.
  std::unique_ptr<Node> Binary(Node::Kind kind, std::unique_ptr<Node> l, std::unique_ptr<Node> r) {
    if (!l || !r) return nullptr;
    auto n = std::make_unique<Node>();
    n->kind = kind;
    // Height grows by one per operator in a plain sum, so "1+1+...+1" passes with 256 terms and is
    // refused with 257.
    n->height = std::max(l->height, r->height) + 1;
    if (n->height > kMaxDepth) {
      tooDeep_ = true;
      return nullptr;
    }
    n->left = std::move(l);
    n->right = std::move(r);
    return n;
  }
  std::unique_ptr<Node> Expr() {
    auto left = Term();
    while (left) {
      // Folding into left groups from the left: 8-3-2 is (8-3)-2 = 3. Term does the same, so 8/4/2
      // gives 1.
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
    // Signs recurse here directly and parentheses by way of Expr and Term, so this one counter
    // bounds both. It is taken back on every return, which lets operands side by side each use the
    // full depth.
    if (++depth_ > kMaxDepth) { // no unbounded recursion on hostile text
      tooDeep_ = true;
      --depth_;
      return nullptr;
    }
    std::unique_ptr<Node> result;
    if (Eat('-')) {
      auto operand = Unary();
      // Negation adds a level to the tree too, so its operand must be below the height limit.
      if (operand && operand->height < kMaxDepth) {
        result = std::make_unique<Node>();
        result->kind = Node::Kind::Negate;
        result->height = operand->height + 1;
        result->left = std::move(operand);
      } else if (operand) {
        tooDeep_ = true;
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
      // Nine digits at most keep k within int; a tenth digit is caught below and refused.
      while (p < s_.size() && s_[p] >= '0' && s_[p] <= '9' && digits < 9) {
        k = k * 10 + (s_[p] - '0');
        ++p;
        ++digits;
      }
      // Rejecting numbers outside the inputs here lets Compute index without a check: with two
      // inputs, a0 and a3 are syntax errors. pos_ has not moved yet, so the error offset points at
      // the 'a'.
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
  bool tooDeep_ = false;
};

// Reads the stored values at the moment of the call. Division by zero is not stopped here;
// Evaluate sorts out results that are not finite.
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

// Checks everything before constructing, as the constructor uses its pointers unchecked. On
// refusal it returns null and gives the reason through error, if that is set; on success the
// caller owns the first reference.
ZORMoxRelationObject* ZORMoxRelationObject::Make(const std::string& name, ZORMoxParmObject* output,
                                                 const std::vector<ZORMoxParmObject*>& inputs,
                                                 const std::string& body, std::string* error) {
  std::string why;
  auto refuse = [&](const std::string& reason) -> ZORMoxRelationObject* {
    if (error) *error = reason;
    return nullptr;
  };
  if (!output) return refuse("no output parameter");
  for (ZORMoxParmObject* input : inputs)
    if (!input) return refuse("a null input parameter");
  auto root = Parser(body, static_cast<int>(inputs.size())).Parse(why);
  if (!root) return refuse(why);
  if (error) error->clear();
  return new ZORMoxRelationObject(name, output, inputs, body, std::move(root));
}

ZORMoxRelationObject::ZORMoxRelationObject(const std::string& name, ZORMoxParmObject* output,
                                           const std::vector<ZORMoxParmObject*>& inputs,
                                           std::string body, std::unique_ptr<Node> root)
    : ZORImplements("ZORMoxRelation"), name_(name), output_(output), inputs_(inputs),
      body_(std::move(body)), root_(std::move(root)) {
  // The relation holds references to its parameters, while their lists keep a plain pointer back,
  // so the destructor has to take the relation off them.
  output_->AddRef();
  for (ZORMoxParmObject* input : inputs_) {
    input->AddRef();
    input->AddDependant(this);
  }
}

ZORMoxRelationObject::~ZORMoxRelationObject() {
  for (ZORMoxParmObject* input : inputs_) {
    // Must come before Release, which may destroy the parameter. An input listed twice was
    // referenced twice and is released twice.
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
  // Switching on computes the output at once; switching off leaves its last value in place.
  active_ = active == ZORMox::True;
  if (active_) Evaluate();
  return S_OK;
}

void ZORMoxRelationObject::Evaluate() {
  if (!active_) return;
  // Reached again from its own output, as when a1 drives a2 and a2 drives a1. Both checks stand
  // before the guard, whose destructor would otherwise clear the flag of the outer evaluation
  // still running.
  if (evaluating_) throw ZORError("update cycle");
  // Valuating the output evaluates the relations that read it, and so on:
  // the chain is bounded like the formula itself.
  static thread_local int chain = 0;
  // Counts nested evaluations of all relations on this thread: 1024 may be open, and the next one
  // throws.
  if (chain >= kMaxChain)
    throw ZORError("relations chained deeper than " + std::to_string(kMaxChain));
  // Restores the flag and the counter on exceptions too, so an error deep in a chain does not
  // block later evaluations.
  struct Guard {
    bool& flag;
    int& depth;
    Guard(bool& f, int& d) : flag(f), depth(d) {
      flag = true;
      ++depth;
    }
    ~Guard() {
      flag = false;
      --depth;
    }
  } guard(evaluating_, chain);
  const double result = Compute(*root_, inputs_);
  // With "a1/a2" and a2 = 0 the result is infinite or NaN: the relation is marked broken, the
  // output keeps its last value and nothing further is set off. The next finite result clears the
  // mark.
  if (!std::isfinite(result)) {
    broken_ = true;
    return;
  }
  broken_ = false;
  output_->Valuate(result);
}

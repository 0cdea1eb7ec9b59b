/*
 * Evaluates an expression by recursive descent, computing values while it parses instead of
 * building a tree. Logic calls the next tighter level, and so on down to Primary, so the call
 * order is the operator precedence. Since parsing is evaluating, both sides of "||" and "&&" and
 * both branches of if() are computed, and a Fault in the unused one still counts. Evaluate catches
 * every Fault and turns it into a reported error and a null node.
 */
#include "bake/expression.h"

#include <charconv>
#include <map>

#include "engine/assets/fields.h"
#include "engine/base/random.h"

namespace tg {
namespace {

struct Fault {
  std::string message;
};

constexpr double kRadians = 3.14159265358979323846 / 180;

Node Truth(bool value) { return Node::Scalar(value ? "true" : "false"); }

double NumberOf(const Node& value) {
  if (const std::optional<double> number = value.AsNumber()) return *number;
  throw Fault{"'" + value.text + "' is no number"};
}

using Arithmetic = double (*)(double, double);

// Lists are taken item by item, so that a position can be scaled or offset.
Node Combine(const Node& a, const Node& b, Arithmetic operation) {
  if (!a.IsList() && !b.IsList()) return Node::Number(operation(NumberOf(a), NumberOf(b)));
  if (a.IsList() && b.IsList() && a.items.size() != b.items.size()) {
    throw Fault{"the lists differ in length"};
  }
  Node list = Node::List();
  // A scalar has no items, so the larger size is the list's, and the scalar is paired with each
  // item: [1, 2] * 3 gives [3, 6].
  for (size_t i = 0; i < std::max(a.items.size(), b.items.size()); ++i) {
    list.items.push_back(
        Combine(a.IsList() ? a.items[i] : a, b.IsList() ? b.items[i] : b, operation));
  }
  return list;
}

// All share one signature so that Combine can run them; those that need one number ignore the
// second. Angles are in degrees.
const std::map<std::string_view, Arithmetic> kFunctions = {
    {"sin", [](double a, double) { return std::sin(a * kRadians); }},
    {"cos", [](double a, double) { return std::cos(a * kRadians); }},
    {"tan", [](double a, double) { return std::tan(a * kRadians); }},
    {"atan", [](double a, double) { return std::atan(a) / kRadians; }},
    {"abs", [](double a, double) { return std::abs(a); }},
    {"sqrt", [](double a, double) { return std::sqrt(a); }},
    {"floor", [](double a, double) { return std::floor(a); }},
    {"ceil", [](double a, double) { return std::ceil(a); }},
    {"round", [](double a, double) { return std::round(a); }},
    {"min", [](double a, double b) { return std::min(a, b); }},
    {"max", [](double a, double b) { return std::max(a, b); }},
    {"pow", [](double a, double b) { return std::pow(a, b); }},
    {"random", [](double a, double b) {
       // The seed comes from the arguments alone, so different results need different arguments.
       // Rounding b * 31 means that values of b closer than about 1/31 can share a seed.
       return RandomStream(std::llround(a * 7919) * 104729 + std::llround(b * 31)).DoubleValue();
     }}};

class Parser {
 public:
  Parser(std::string_view text, const VariableLookup& lookup) : rest(text), lookup(lookup) {}

  Node Whole() {
    Node value = Logic();
    // Accept("") always succeeds; it is called to drop trailing spaces before the check for
    // leftovers.
    if (!Accept("") || !rest.empty()) throw Fault{"unexpected '" + std::string(rest) + "'"};
    return value;
  }

 private:
  bool Accept(std::string_view token) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) throw Fault{"expected '" + std::string(token) + "'"};
  }

  Node Logic() {
    Node value = Conjunction();
    while (Accept("||")) {
      // The right side is parsed even when the left is true, because that is what moves past it.
      // The result is an operand, not a truth value, so "name || 'Tree'" supplies a default.
      Node other = Conjunction();
      if (!IsTrue(value)) value = std::move(other);
    }
    return value;
  }

  Node Conjunction() {
    Node value = Comparison();
    while (Accept("&&")) {
      Node other = Comparison();
      if (IsTrue(value)) value = std::move(other);
    }
    return value;
  }

  Node Comparison() {
    const Node left = Sum();
    // Equality compares text, not numbers: '2.50' and '2.5' differ.
    if (Accept("==")) return Truth(left.text == Sum().text);
    if (Accept("!=")) return Truth(left.text != Sum().text);
    // Tested before "<" and ">", because Accept matches prefixes: taking "<" from "<=" would leave
    // a stray "=".
    if (Accept("<=")) return Truth(NumberOf(left) <= NumberOf(Sum()));
    if (Accept(">=")) return Truth(NumberOf(left) >= NumberOf(Sum()));
    if (Accept("<")) return Truth(NumberOf(left) < NumberOf(Sum()));
    if (Accept(">")) return Truth(NumberOf(left) > NumberOf(Sum()));
    return left;
  }

  Node Sum() {
    // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3, not 9.
    for (Node value = Product();;) {
      if (Accept("+")) {
        value = Combine(value, Product(), [](double a, double b) { return a + b; });
      } else if (Accept("-")) {
        value = Combine(value, Product(), [](double a, double b) { return a - b; });
      } else {
        return value;
      }
    }
  }

  Node Product() {
    for (Node value = Unary();;) {
      if (Accept("*")) {
        value = Combine(value, Unary(), [](double a, double b) { return a * b; });
      } else if (Accept("/")) {
        value = Combine(value, Unary(), [](double a, double b) { return a / b; });
      } else if (Accept("%")) {
        // Takes the sign of the divisor, so negative numbers wrap around: -1 % 4 gives 3.
        value =
            Combine(value, Unary(), [](double a, double b) { return a - b * std::floor(a / b); });
      } else {
        return value;
      }
    }
  }

  Node Unary() {
    if (Accept("!")) return Truth(!IsTrue(Unary()));
    if (Accept("-"))
      return Combine(Node::Number(0), Unary(), [](double a, double b) { return a - b; });
    // Storage for a computed value. `value` points either here or at a variable, and the steps
    // below move that pointer without copying; only the result is copied.
    Node held;
    const Node* value = Primary(held);
    while (true) {
      if (Accept(".")) {
        value = &(*value)[Name()];
      } else if (Accept("[")) {
        value = &Index(*value, Logic());
        Expect("]");
      } else {
        break;
      }
    }
    // The exponent is itself a Unary, so 2^3^2 is 2^9 = 512 and 2^-1 works. A leading minus
    // applies after the power: -2^2 is -4.
    return Accept("^") ? Combine(*value, Unary(), kFunctions.at("pow")) : *value;
  }

  static const Node& Index(const Node& container, const Node& index) {
    if (container.IsMap()) return container[index.text];
    const double position = NumberOf(index);
    // Positions count from 0 and are checked before the cast, which cuts off fractions: 1.7 reads
    // item 1.
    if (position < 0 || position >= container.items.size()) throw Fault{"no item " + index.text};
    return container.items[static_cast<size_t>(position)];
  }

  std::string_view Name() {
    size_t length = 0;
    while (length < rest.size() && (std::isalnum(rest[length]) || rest[length] == '_')) ++length;
    if (length == 0) throw Fault{"expected a value before '" + std::string(rest) + "'"};
    return std::exchange(rest, rest.substr(length)).substr(0, length);
  }

  // A variable is not copied; any other value is put in `held`.
  const Node* Primary(Node& held) {
    if (Accept("(")) {
      held = Logic();
      Expect(")");
    } else if (Accept("[")) {
      held = Node::List(Arguments("]"));
    } else if (Accept("'")) {
      held = Node::Scalar(std::string(rest.substr(0, rest.find('\''))));
      rest.remove_prefix(held.text.size());
      Expect("'");
    } else if (!rest.empty() && (std::isdigit(rest[0]) || rest[0] == '.')) {
      double number = 0;
      rest.remove_prefix(std::from_chars(rest.begin(), rest.end(), number).ptr - rest.begin());
      held = Node::Number(number);
    } else {
      // Optional: ExpandScalar strips the "$" that opens a scalar, but "$a + $b" still has its
      // second one here.
      Accept("$");
      const std::string_view name = Name();
      if (Accept("(")) return &(held = Call(name, Arguments(")")));
      if (name == "true" || name == "false") return &(held = Truth(name == "true"));
      if (const Node* variable = lookup(name)) return variable;
      throw Fault{"unknown name '" + std::string(name) + "'"};
    }
    return &held;
  }

  std::vector<Node> Arguments(std::string_view closer) {
    std::vector<Node> values;
    // At least one value is required, so "[]" and "count()" are faults and Call can rely on
    // values[0].
    do values.push_back(Logic());
    while (Accept(","));
    Expect(closer);
    return values;
  }

  static Node Call(std::string_view name, const std::vector<Node>& values) {
    if (name == "if" && values.size() == 3) return values[IsTrue(values[0]) ? 1 : 2];
    if (name == "count") return Node::Number(values[0].items.size());
    if (!kFunctions.contains(name)) throw Fault{"unknown function '" + std::string(name) + "'"};
    return Combine(values[0], values.size() > 1 ? values[1] : Node::Number(0), kFunctions.at(name));
  }

  std::string_view rest;
  const VariableLookup& lookup;
};

}  // namespace

Node Evaluate(std::string_view expression, const VariableLookup& lookup, const Node& place) {
  try {
    // The result is returned by value, so what `lookup` pointed to may go once this returns.
    return Parser(expression, lookup).Whole();
  } catch (const Fault& fault) {
    Fields::Error(place, fault.message + " in '" + std::string(expression) + "'");
    return {};
  }
}

bool IsTrue(const Node& value) {
  if (!value.IsScalar()) return !value.items.empty();
  return !value.text.empty() && value.text != "false" && value.text != "0";
}

}  // namespace tg

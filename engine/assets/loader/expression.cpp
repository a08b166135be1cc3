/*
 * Computes the expressions and "${...}" pieces found in content files. Evaluate runs an Evaluator,
 * in which each rule handles one level of operators, takes its tokens off the front of the
 * remaining text and calls the next tighter rule for its operands; brackets lead back to the
 * loosest one. Names are looked up through a chain of scopes, and mistakes are reported at the
 * content node that holds the expression. Interpolate evaluates each piece on its own and joins
 * the results as text.
 */
#include "engine/assets/loader/expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace engine {

namespace {

using Kind = ContentNode::Kind;

/// Brackets and signs within one another, far more than anyone writes; a deeper expression would exhaust the stack.
constexpr int DeepestNesting = 64;

// Ten significant digits hide rounding noise, so 0.1 + 0.2 shows as 0.3, and a whole 3 shows
// without a point.
std::string Display(const ContentNode& value) {
    if (value.IsText()) return value.text;
    return value.IsNumber() ? fmt::format("{:.10g}", value.number) : value.ToJson();
}

/// A recursive-descent parser that computes as it goes, from the loosest operator to the tightest.
class Evaluator {
public:
    Evaluator(std::string_view source, const ExpressionScope& scope, const ContentNode& place)
        : _source(source), _rest(source), _scope(scope), _place(place) {}

    ContentNode Run() {
        ContentNode value = Choice();
        SkipSpaces();
        // Anything left over is a mistake: "1 2" computes 1 and stops here at the 2.
        if (!_rest.empty()) Fail(fmt::format("unexpected \"{}\"", _rest));
        // Checked for the final result, so 1 / 0 may still be compared with something on the way.
        if (value.IsNumber() && !std::isfinite(value.number)) Fail("the result is not a number");
        return value;
    }

private:
    using Rule = ContentNode (Evaluator::*)();

    /// A branch that is not taken is parsed but not checked, so `i < len(list) ? list[i] : 0` works.
    ContentNode Branch(bool taken, Rule rule) {
        // A count and not a flag, as branches nest: a taken branch inside a skipped one must stay
        // skipped. The text has to be parsed either way to find where the branch ends, so bad
        // syntax and unknown names fail even there.
        _skipping += !taken;
        ContentNode value = (this->*rule)();
        _skipping -= !taken;
        return value;
    }

    ContentNode Choice() {
        ContentNode condition = Or();
        if (!Accept("?")) return condition;
        const bool holds = IsTruthy(condition);
        ContentNode yes = Branch(holds, &Evaluator::Choice);
        Expect(":");
        // Calls itself for the last part, so a ? b : c ? d : e reads as a ? b : (c ? d : e).
        ContentNode no = Branch(!holds, &Evaluator::Choice);
        return holds ? yes : no;
    }

    ContentNode Or() {
        ContentNode value = And();
        while (Accept("||")) {
            ContentNode other = Branch(!IsTruthy(value), &Evaluator::And);
            // Gives the operand itself and not a truth value: 0 || 5 is 5, and if none holds the
            // last one remains. This is what makes defaults work.
            if (!IsTruthy(value)) value = std::move(other);
        }
        return value;
    }

    ContentNode And() {
        ContentNode value = Comparison();
        while (Accept("&&")) {
            const bool other = IsTruthy(Branch(IsTruthy(value), &Evaluator::Comparison));
            // Unlike "||" this gives a true or false, so 2 && 3 is true and not 3.
            value = Make(Kind::Bool, IsTruthy(value) && other);
        }
        return value;
    }

    // Takes one comparison at most, so 1 < 2 < 3 is refused, as the second "<" is left over.
    ContentNode Comparison() {
        ContentNode left = Sum();
        // Comparing the JSON lets whole lists and objects be compared, and keeps the number 1
        // apart from the text '1'.
        if (Accept("==")) return Make(Kind::Bool, left.ToJson() == Sum().ToJson());
        if (Accept("!=")) return Make(Kind::Bool, left.ToJson() != Sum().ToJson());
        // Tried before "<", as Accept looks only at the beginning of the text and would leave the
        // "=" behind.
        if (Accept("<=")) return Make(Kind::Bool, NumberOf(left) <= NumberOf(Sum()));
        if (Accept(">=")) return Make(Kind::Bool, NumberOf(left) >= NumberOf(Sum()));
        if (Accept("<")) return Make(Kind::Bool, NumberOf(left) < NumberOf(Sum()));
        if (Accept(">")) return Make(Kind::Bool, NumberOf(left) > NumberOf(Sum()));
        return left;
    }

    ContentNode Sum() {
        for (ContentNode value = Product();;) {
            if (Accept("+")) {
                const ContentNode other = Product();
                const bool joinsTexts = value.IsText() || other.IsText();
                // Works from left to right, so 1 + 2 + 'px' is "3px" but 'px' + 1 + 2 is "px12".
                value = joinsTexts ? Text(Display(value) + Display(other)) : Number(NumberOf(value) + NumberOf(other));
            } else if (Accept("-")) {
                value = Number(NumberOf(value) - NumberOf(Product()));
            } else {
                return value;
            }
        }
    }

    ContentNode Product() {
        for (ContentNode value = Unary();;) {
            if (Accept("*")) {
                value = Number(NumberOf(value) * NumberOf(Unary()));
            } else if (Accept("/")) {
                value = Number(NumberOf(value) / NumberOf(Unary()));
            } else if (Accept("%")) {
                // Works on fractions too and takes the sign of the left side: 5.5 % 2 is 1.5 and
                // -7 % 3 is -1.
                value = Number(std::fmod(NumberOf(value), NumberOf(Unary())));
            } else {
                return value;
            }
        }
    }

    /// Every way into a deeper part of the expression passes through here.
    ContentNode Unary() {
        // Counts the calls still open and not those made: 1 + 2 + 3 stays at one, while --1
        // reaches three.
        if (++_depth > DeepestNesting) Fail(fmt::format("it is nested more than {} deep", DeepestNesting));
        ContentNode value = Signed();
        --_depth;
        return value;
    }

    // The sign is applied after "^", so -2 ^ 2 is -4. The exponent is a Unary again, which allows
    // 2 ^ -1 and makes 2 ^ 3 ^ 2 equal to 2 ^ 9, or 512.
    ContentNode Signed() {
        if (Accept("-")) return Number(-NumberOf(Unary()));
        if (Accept("!")) return Make(Kind::Bool, !IsTruthy(Unary()));
        ContentNode value = Member();
        return Accept("^") ? Number(std::pow(NumberOf(value), NumberOf(Unary()))) : value;
    }

    ContentNode Member() {
        // Looked into in place, as a parameter may be a large table.
        ContentNode made;
        // Points either into a scope or at "made", which therefore has to live as long as the
        // loop. The value is copied once, on return.
        const ContentNode* value = Primary(made);
        for (;;) {
            if (Accept(".")) {
                value = Pick(*value, Text(std::string{Word()}));
            } else if (Accept("[")) {
                value = Pick(*value, Choice());
                Expect("]");
            } else {
                return *value;
            }
        }
    }

    /// An object's missing member is null, so that `item.size || 1` gives a default.
    const ContentNode* Pick(const ContentNode& container, const ContentNode& index) {
        if (container.IsObject()) {
            // An index in brackets is turned into a key, so sizes['big'] is the same as sizes.big.
            const ContentNode* member = container.Find(Display(index));
            return member ? member : &_null;
        }
        // Compared as a double before the conversion, so a negative or huge index cannot wrap
        // around. Fractions are cut off: in a list of three, 2.9 picks the last item and 3 is
        // refused.
        const bool inRange = index.IsNumber() && index.number >= 0 && index.number < double(container.items.size());
        if (inRange) return &container.items[std::size_t(index.number)];
        Complain(fmt::format("there is no item {}", Display(index)));
        return &_null;
    }

    // Fills "made" and returns it for anything computed, but returns a name's value where it lies
    // in its scope.
    const ContentNode* Primary(ContentNode& made) {
        if (Accept("(")) {
            made = Choice();
            Expect(")");
        } else if (Accept("[")) {
            made = Make(Kind::List, 0);
            made.items = Arguments("]");
        } else if (Accept("'")) {
            // There is no escape for a quote inside a text. If the closing one is missing, the
            // text takes all that is left and Expect fails.
            made = Text(std::string{_rest.substr(0, _rest.find('\''))});
            _rest.remove_prefix(made.text.size());
            Expect("'");
        } else if (!_rest.empty() && (std::isdigit(static_cast<unsigned char>(_rest[0])) || _rest[0] == '.')) {
            made = Number(0);
            // from_chars stops where the number ends, and its pointer tells how much to take off.
            // A sign never gets here, as Signed has taken it.
            _rest.remove_prefix(std::from_chars(_rest.data(), _rest.data() + _rest.size(), made.number).ptr -
                                _rest.data());
        } else {
            const std::string_view name = Word();
            // A bracket after the name makes it a function, so a function and a value may share a
            // name.
            if (Accept("(")) {
                made = Call(name, Arguments(")"));
            } else if (name == "true" || name == "false") {
                made = Make(Kind::Bool, name == "true");
            } else if (const ContentNode* value = _scope.Find(name)) {
                return value;
            } else if (name != "null") {
                Fail(fmt::format("unknown name \"{}\"", name));
            }
        }
        return &made;
    }

    std::vector<ContentNode> Arguments(std::string_view closer) {
        std::vector<ContentNode> values;
        // Allows an empty list but no comma before the closer, since a value must follow each
        // comma.
        while (!Accept(closer)) {
            if (!values.empty()) Expect(",");
            values.push_back(Choice());
            values.back().key.clear();
        }
        return values;
    }

    // Angles are in degrees, so sin(30) is 0.5. A known name with the wrong number of values ends
    // in the same failure as an unknown one.
    ContentNode Call(std::string_view name, const std::vector<ContentNode>& arguments) {
        constexpr double Radians = std::numbers::pi / 180;
        if (arguments.size() == 2) {
            if (name == "min") return Number(std::min(NumberOf(arguments[0]), NumberOf(arguments[1])));
            if (name == "max") return Number(std::max(NumberOf(arguments[0]), NumberOf(arguments[1])));
        } else if (arguments.size() == 1) {
            // Comes before the argument is read as a number, as it takes lists and texts. A text
            // counts its bytes.
            if (name == "len") return Number(double(arguments[0].items.size() + arguments[0].text.size()));
            const double x = NumberOf(arguments[0]);
            if (name == "sin") return Number(std::sin(x * Radians));
            if (name == "cos") return Number(std::cos(x * Radians));
            if (name == "sqrt") return Number(std::sqrt(x));
            if (name == "abs") return Number(std::abs(x));
            if (name == "floor") return Number(std::floor(x));
            if (name == "round") return Number(std::round(x));
            // The seed comes from x alone, rounded to thousandths: 1.2341 and 1.2343 both seed
            // with 1234.
            if (name == "noise") return Number(RandomGenerator{std::uint64_t(std::llround(x * 1000))}.Value());
        }
        Fail(fmt::format("there is no function \"{}\" of {} values", name, arguments.size()));
    }

    ContentNode Make(Kind kind, double number) const {
        ContentNode value;
        value.kind = kind;
        // Display would show a negative zero as "-0".
        value.number = number == 0 ? 0 : number;  // No negative zero.
        value.file = _place.file;
        value.line = _place.line;
        return value;
    }
    ContentNode Number(double number) const { return Make(Kind::Number, number); }
    ContentNode Text(std::string text) const {
        ContentNode value = Make(Kind::Text, 0);
        value.text = std::move(text);
        return value;
    }
    // True and false count as 1 and 0, so true + 1 is 2. In a skipped branch the number is
    // returned whatever the kind.
    double NumberOf(const ContentNode& value) const {
        if (!value.IsNumber() && value.kind != Kind::Bool) Complain(value.ToJson() + " is not a number");
        return value.number;
    }

    // With nothing but spaces left the search gives npos, which the minimum turns into the whole
    // length.
    void SkipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }
    bool Accept(std::string_view token) {
        SkipSpaces();
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }
    void Expect(std::string_view token) {
        if (!Accept(token)) Fail(fmt::format("expected \"{}\"", token));
    }
    // Does not skip spaces itself. Primary has done so through its Accept calls, but after a "."
    // the name must follow directly.
    std::string_view Word() {
        std::size_t length = 0;
        while (length < _rest.size() &&
               (std::isalnum(static_cast<unsigned char>(_rest[length])) || _rest[length] == '_'))
            ++length;
        if (length == 0) Fail("expected a value");
        const std::string_view word = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return word;
    }

    // For mistakes that depend on values, such as a bad index. It returns inside a skipped branch,
    // so callers need something to go on with; mistakes of form call Fail directly.
    void Complain(const std::string& problem) const {
        if (_skipping == 0) Fail(problem);
    }
    [[noreturn]] void Fail(const std::string& problem) const {
        constexpr std::size_t LongestQuote = 80;
        _place.Fail(fmt::format("{} in the expression \"{}\"", problem, Shortened(_source, LongestQuote)));
    }

    std::string_view _source;
    std::string_view _rest;
    const ExpressionScope& _scope;
    const ContentNode& _place;
    const ContentNode _null;
    int _skipping = 0;
    int _depth = 0;
};

}  // namespace

void ExpressionScope::Set(std::string name, ContentNode value) {
    value.key = std::move(name);
    // Adds without replacing an earlier value of that name; Find looks from the back, so the
    // latest wins. A pointer from Find may dangle after the next Set on the same scope.
    values.push_back(std::move(value));
}

const ContentNode* ExpressionScope::Find(std::string_view name) const {
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        if (value->key == name) return &*value;
    }
    return outer ? outer->Find(name) : nullptr;
}

ContentNode Evaluate(std::string_view expression, const ExpressionScope& scope, const ContentNode& place) {
    ContentNode value = Evaluator{expression, scope, place}.Run();
    // A value from a scope keeps the place it was written at, while one without a file takes the
    // place of the expression.
    if (!value.file) {
        value.file = place.file;
        value.line = place.line;
    }
    return value;
}

std::string Interpolate(std::string_view text, const ExpressionScope& scope, const ContentNode& place) {
    std::string result;
    for (std::size_t start; (start = text.find("${")) != text.npos;) {
        // Ends at the first "}", so an expression cannot contain one. In "a${1+2}b" the start is 1
        // and the end 6, which cuts out "1+2" and gives "a3b".
        const std::size_t end = text.find('}', start);
        if (end == text.npos) place.Fail("\"${\" is not closed");
        result += text.substr(0, start);
        result += Display(Evaluate(text.substr(start + 2, end - start - 2), scope, place));
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

bool IsTruthy(const ContentNode& value) {
    // Looks at the fields without asking for the kind. An empty object is true, unlike an empty
    // list, and so is the text "0".
    return value.IsObject() || value.number != 0 || !value.text.empty() || !value.items.empty();
}

}  // namespace engine

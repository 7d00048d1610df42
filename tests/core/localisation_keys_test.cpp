// Every key the game looks up is in every shipped table, once: a missing key shows on screen as
// the key itself, and a key written twice keeps only its first text.
//
// The keys are gathered the ways the code asks for them:
// - from the sources: literals, constants, key tables and key-returning functions handed to a
//   lookup, or to any function that hands its parameter on to one (such wrappers are found in
//   the sources, so a new one counts without being listed here);
// - from the code itself: keys it builds from a prefix and a number or a kind, and keys held in
//   its tables;
// - from the content: template fields that name keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "combat/status_effect.h"
#include "core/keyword_icons.h"
#include "core/language_table.h"
#include "core/tutorial_pop_up_manager.h"
#include "platform/core/log.h"
#include "platform/core/source_tree.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"
#include "tests/support/language_tables.h"

namespace {

const std::filesystem::path kContent = engine::source_tree::Content();
const std::filesystem::path kSources = kContent.parent_path();
const std::vector<std::string> kCodeFolders = {"items", "backpack", "core", "combat", "run", "dungeon", "cards",
                                               "heroes", "saves", "mods", "town", "town_people", "frontend",
                                               "presentation", "publisher", "app"};

/// A key the code needs, or a group of keys of which one is enough (a master key's numbers).
struct Needed {
  std::vector<std::string> anyOf;
  std::string where;
};

// ---- a small C++ reader: enough of the language to follow keys through calls ----------------

struct Token {
  enum Kind { identifier, literal, punctuation } kind;
  std::string text;  // a literal's contents, without its quotes
};
using Tokens = std::vector<Token>;

/// The tokens of a source, comments, character literals and preprocessor lines left out.
Tokens Tokenise(const std::string& s) {
  Tokens out;
  size_t i = 0;
  auto at = [&](size_t k) { return k < s.size() ? s[k] : '\0'; };
  bool lineStart = true;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (lineStart && c == '#') {
      while (i < s.size() && !(s[i] == '\n' && at(i - 1) != '\\')) ++i;
    } else if (c == '/' && at(i + 1) == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (c == '/' && at(i + 1) == '*') {
      i = s.find("*/", i + 2);
      i = i == std::string::npos ? s.size() : i + 2;
    } else if (c == 'R' && at(i + 1) == '"') {  // a raw string: R"delimiter( ... )delimiter"
      const size_t open = s.find('(', i);
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const size_t end = s.find(close, open);
      out.push_back({Token::literal, s.substr(open + 1, end - open - 1)});
      i = end + close.size();
    } else if (c == '"' || c == '\'') {
      std::string text;
      for (++i; i < s.size() && s[i] != c; ++i) {
        if (s[i] == '\\') ++i;
        text += s[i];
      }
      ++i;
      if (c == '"') out.push_back({Token::literal, text});
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      const size_t start = i;
      while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_')) ++i;
      out.push_back({Token::identifier, s.substr(start, i - start)});
    } else if (c == '-' && at(i + 1) == '>') {
      out.push_back({Token::punctuation, "->"});
      i += 2;
    } else if ((c == '=' || c == '!' || c == '<' || c == '>') && at(i + 1) == '=') {
      out.push_back({Token::punctuation, std::string{c, '='}});
      i += 2;
    } else {
      out.push_back({Token::punctuation, std::string(1, c)});
      ++i;
    }
    if (c != '\n' && !std::isspace(static_cast<unsigned char>(c))) lineStart = false;
  }
  return out;
}

bool Is(const Tokens& t, size_t i, std::string_view text) {
  return i < t.size() && t[i].kind == Token::punctuation && t[i].text == text;
}

/// The position of the bracket that closes the one at `open`.
size_t Closing(const Tokens& t, size_t open) {
  int depth = 0;
  for (size_t i = open; i < t.size(); ++i) {
    if (Is(t, i, "(") || Is(t, i, "[") || Is(t, i, "{")) ++depth;
    if (Is(t, i, ")") || Is(t, i, "]") || Is(t, i, "}")) {
      if (--depth == 0) return i;
    }
  }
  return t.size();
}

/// The tokens between two brackets, cut at the commas outside nested brackets.
std::vector<Tokens> Arguments(const Tokens& t, size_t open, size_t close) {
  std::vector<Tokens> args(1);
  int depth = 0;
  for (size_t i = open + 1; i < close; ++i) {
    if (Is(t, i, "(") || Is(t, i, "[") || Is(t, i, "{")) ++depth;
    if (Is(t, i, ")") || Is(t, i, "]") || Is(t, i, "}")) --depth;
    if (depth == 0 && Is(t, i, ",")) {
      args.emplace_back();
    } else {
      args.back().push_back(t[i]);
    }
  }
  if (args.size() == 1 && args[0].empty()) args.clear();
  return args;
}

/// The name a parameter declares: its last identifier before a default value.
/// The parameter's name; "" for one of a game type (a capitalised name, Character or Item2 say),
/// which holds no key itself: a key is text.
std::string ParameterName(const Tokens& parameter) {
  std::string name, type;
  for (const Token& token : parameter) {
    if (token.kind == Token::punctuation && token.text == "=") break;
    if (token.kind != Token::identifier) continue;
    if (!name.empty()) type = name;
    name = token.text;
  }
  const bool gameType = !type.empty() && std::isupper(static_cast<unsigned char>(type[0])) && type.size() > 1;
  return gameType ? std::string() : name;
}

bool Mentions(const Tokens& expression, const std::string& name) {
  for (size_t i = 0; i < expression.size(); ++i) {
    if (expression[i].kind == Token::identifier && expression[i].text == name && !(i > 0 && (Is(expression, i - 1, ".") || Is(expression, i - 1, "->")))) {
      return true;
    }
  }
  return false;
}

/// An expression that joins texts builds its key: its pieces are no keys of their own.
bool Builds(const Tokens& expression) {
  for (size_t i = 0; i < expression.size(); ++i) {
    if (Is(expression, i, "+")) return true;
  }
  return false;
}

const std::set<std::string> kNotCalls = {"if", "for", "while", "switch", "catch", "return", "sizeof", "alignof",
                                         "decltype", "static_assert", "noexcept", "requires", "co_await", "co_return"};

struct Function {
  std::string name;
  std::vector<std::string> parameters;
  size_t bodyOpen, bodyClose;
};

struct Call {
  std::string callee;
  std::vector<Tokens> arguments;
  size_t at;
};

struct Source {
  std::string where;
  bool header;
  Tokens tokens;
  std::vector<Function> functions;
  std::vector<Call> calls;
  std::vector<std::pair<size_t, Tokens>> keyAssignments;  // "->key = ..." and ".key = ..."
  std::map<std::string, Tokens> constants;                // a declared name and its initialiser
  std::set<std::string> namespaceConstants;               // those declared outside classes and bodies
};

void Read(Source& source) {
  const Tokens& t = source.tokens;
  // Which open braces are namespaces: a constant inside any other brace is a class's or a local.
  std::vector<bool> namespaceBraces;
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (Is(t, i, "{")) {
      namespaceBraces.push_back((i > 0 && t[i - 1].text == "namespace") || (i > 1 && t[i - 2].text == "namespace"));
    } else if (Is(t, i, "}") && !namespaceBraces.empty()) {
      namespaceBraces.pop_back();
    }
    // A call or a definition: a name, then its brackets.
    if (t[i].kind == Token::identifier && Is(t, i + 1, "(") && !kNotCalls.contains(t[i].text)) {
      const size_t close = Closing(t, i + 1);
      size_t next = close + 1;
      while (next < t.size() && t[next].kind == Token::identifier &&
             (t[next].text == "const" || t[next].text == "noexcept" || t[next].text == "override" || t[next].text == "final")) {
        ++next;
      }
      if (Is(t, next, "->")) {
        while (next < t.size() && !Is(t, next, "{") && !Is(t, next, ";")) ++next;
      }
      if (Is(t, next, "{")) {
        Function f{t[i].text, {}, next, Closing(t, next)};
        for (const Tokens& parameter : Arguments(t, i + 1, close)) f.parameters.push_back(ParameterName(parameter));
        source.functions.push_back(f);
      } else {
        source.calls.push_back({t[i].text, Arguments(t, i + 1, close), i});
      }
    }
    // A named lambda: name = [captures](parameters) ... {
    if (t[i].kind == Token::identifier && Is(t, i + 1, "=") && Is(t, i + 2, "[")) {
      const size_t captures = Closing(t, i + 2);
      if (Is(t, captures + 1, "(")) {
        const size_t close = Closing(t, captures + 1);
        size_t body = close + 1;
        while (body < t.size() && !Is(t, body, "{") && !Is(t, body, ";")) ++body;
        if (Is(t, body, "{")) {
          Function f{t[i].text, {}, body, Closing(t, body)};
          for (const Tokens& parameter : Arguments(t, captures + 1, close)) f.parameters.push_back(ParameterName(parameter));
          source.functions.push_back(f);
        }
      }
    }
    // A replacement text's key: text->key = ...
    if ((Is(t, i, "->") || Is(t, i, ".")) && i + 2 < t.size() && t[i + 1].text == "key" && Is(t, i + 2, "=")) {
      Tokens expression;
      for (size_t k = i + 3; k < t.size() && !Is(t, k, ";"); ++k) expression.push_back(t[k]);
      source.keyAssignments.emplace_back(i, expression);
    }
    // A constant or a local text: const ..., constexpr ..., static ..., auto ..., std::string ...
    if (t[i].kind == Token::identifier && (t[i].text == "const" || t[i].text == "constexpr" || t[i].text == "auto") &&
        !(i > 0 && (Is(t, i - 1, "(") || Is(t, i - 1, ",")))) {
      size_t k = i;
      int depth = 0;
      while (k < t.size() && !(depth == 0 && (Is(t, k, "=") || Is(t, k, "{") || Is(t, k, ";") || Is(t, k, ")")))) {
        if (Is(t, k, "(") || Is(t, k, "[")) ++depth;
        if (Is(t, k, ")") || Is(t, k, "]")) --depth;
        ++k;
      }
      if (k >= t.size() || Is(t, k, ";") || Is(t, k, ")")) continue;
      size_t name = k - 1;
      if (Is(t, name, "]")) {
        while (name > i && !Is(t, name, "[")) --name;
        --name;
      }
      if (t[name].kind != Token::identifier) continue;
      // The initialiser: a braced list, or what follows "=" up to the end of the statement.
      const size_t first = Is(t, k, "{") ? k : k + 1;
      const size_t last = Is(t, k, "{") ? Closing(t, k) + 1 : t.size();
      Tokens initialiser;
      for (size_t m = first; m < last && !Is(t, m, ";"); ++m) initialiser.push_back(t[m]);
      source.constants[t[name].text] = initialiser;
      if (std::ranges::all_of(namespaceBraces, [](bool isNamespace) { return isNamespace; })) {
        source.namespaceConstants.insert(t[name].text);
      }
    }
  }
}

std::vector<Source> ReadSources() {
  std::vector<Source> sources;
  for (const std::string& folder : kCodeFolders) {
    for (const auto& file : engine::Directory::GetFiles(kSources / folder, "*", engine::SearchOption::AllDirectories)) {
      if (file.extension() != ".cpp" && file.extension() != ".h") continue;
      Source source{std::filesystem::relative(file, kSources).string(), file.extension() == ".h",
                    Tokenise(engine::File::ReadAllText(file).value_or("")), {}, {}, {}, {}, {}};
      Read(source);
      sources.push_back(std::move(source));
    }
  }
  return sources;
}

/// Follows keys through the sources: which functions take a key in which argument, and what a
/// key expression may read.
class KeyFlow {
 public:
  explicit KeyFlow(std::vector<Source> sources) : sources_(std::move(sources)) {
    for (const Source& source : sources_) {
      if (!source.header) continue;
      for (const Call& call : source.calls) declaredInHeaders_.insert(call.callee);
      for (const Function& f : source.functions) declaredInHeaders_.insert(f.name);
      for (const auto& [name, initialiser] : source.constants) {
        if (source.namespaceConstants.contains(name)) headerConstants_[name] = initialiser;
      }
    }
    keyTaking_[{"", "GetTextByKey", 1}] = {0};
    FindWrappers();
  }

  [[nodiscard]] std::vector<Needed> Keys() const {
    std::vector<Needed> needed;
    for (const Source& source : sources_) {
      auto add = [&](const Tokens& expression) {
        if (Builds(expression)) return;
        for (const std::string& key : Literals(source, expression, 0)) needed.push_back({{NormaliseLanguageKey(key)}, source.where});
      };
      for (const Call& call : source.calls) {
        if (const std::set<size_t>* positions = KeyArguments(source, call)) {
          for (size_t p : *positions) {
            if (p < call.arguments.size()) add(call.arguments[p]);
          }
        }
        LiteralCalls(call, needed, source.where);
      }
      for (const auto& [at, expression] : source.keyAssignments) add(expression);
    }
    return needed;
  }

 private:
  // (file or "" for everywhere, function, parameter count): overloads of one name are apart.
  using Scoped = std::tuple<std::string, std::string, size_t>;

  /// Keys that calls name by a literal of another kind: tutorials and master keys.
  static void LiteralCalls(const Call& call, std::vector<Needed>& needed, const std::string& where) {
    if (call.arguments.empty() || call.arguments[0].size() != 1 || call.arguments[0][0].kind != Token::literal) return;
    const std::string& name = call.arguments[0][0].text;
    if (call.callee == "ConsiderTutorial" || call.callee == "DisplayTutorial") {
      needed.push_back({{NormaliseLanguageKey("tut-" + name)}, where});
      needed.push_back({{NormaliseLanguageKey("tut-" + name + "1")}, where});
    } else if (call.callee == "GetRandomTextFromMasterKey") {
      Needed group{{}, where};
      for (int n = 0; n <= 9; ++n) group.anyOf.push_back(NormaliseLanguageKey(name + std::to_string(n)));
      needed.push_back(group);
    }
  }

  /// A function is seen everywhere when a header names it, else only in its own file.
  [[nodiscard]] Scoped ScopeOf(const Source& source, const Function& f) const {
    return {declaredInHeaders_.contains(f.name) ? "" : source.where, f.name, f.parameters.size()};
  }

  /// The key-taking parameters of the function a call reaches: one of as many parameters as the
  /// call has arguments, else one with a few more (defaults).
  [[nodiscard]] const std::set<size_t>* KeyArguments(const Source& source, const Call& call) const {
    constexpr size_t kDefaultsAtMost = 4;
    for (size_t count = call.arguments.size(); count <= call.arguments.size() + kDefaultsAtMost; ++count) {
      for (const Scoped& scoped : {Scoped{"", call.callee, count}, Scoped{source.where, call.callee, count}}) {
        if (auto found = keyTaking_.find(scoped); found != keyTaking_.end()) return &found->second;
      }
    }
    return nullptr;
  }

  /// A function takes a key in a parameter that it hands on to a lookup or a key-taking function.
  void FindWrappers() {
    for (bool grown = true; grown;) {
      grown = false;
      for (const Source& source : sources_) {
        for (const Function& f : source.functions) {
          for (size_t p = 0; p < f.parameters.size(); ++p) {
            const std::string& parameter = f.parameters[p];
            if (parameter.empty() || keyTaking_[ScopeOf(source, f)].contains(p)) continue;
            if (HandsOn(source, f, parameter)) {
              keyTaking_[ScopeOf(source, f)].insert(p);
              grown = true;
            }
          }
        }
      }
    }
    std::erase_if(keyTaking_, [](const auto& entry) { return entry.second.empty(); });
  }

  [[nodiscard]] bool HandsOn(const Source& source, const Function& f, const std::string& parameter) const {
    for (const Call& call : source.calls) {
      if (call.at <= f.bodyOpen || call.at >= f.bodyClose) continue;
      const std::set<size_t>* positions = KeyArguments(source, call);
      if (!positions) continue;
      for (size_t p : *positions) {
        if (p < call.arguments.size() && Mentions(call.arguments[p], parameter)) return true;
      }
    }
    for (const auto& [at, expression] : source.keyAssignments) {
      if (at > f.bodyOpen && at < f.bodyClose && Mentions(expression, parameter)) return true;
    }
    return false;
  }

  /// The texts a key expression may read: its literals, those of the constants it names and
  /// those the functions it calls return.
  [[nodiscard]] std::set<std::string> Literals(const Source& source, const Tokens& expression, int depth) const {
    std::set<std::string> out;
    if (depth > 4) return out;
    for (size_t i = 0; i < expression.size(); ++i) {
      const Token& token = expression[i];
      if (token.kind == Token::literal) {
        if (!token.text.empty()) out.insert(token.text);
        continue;
      }
      if (token.kind != Token::identifier || (i > 0 && (Is(expression, i - 1, ".") || Is(expression, i - 1, "->")))) continue;
      const Tokens* constant = nullptr;
      if (auto found = source.constants.find(token.text); found != source.constants.end()) constant = &found->second;
      else if (auto shared = headerConstants_.find(token.text); shared != headerConstants_.end()) constant = &shared->second;
      if (constant && !Builds(*constant)) out.merge(Literals(source, *constant, depth + 1));
      if (Is(expression, i + 1, "(")) out.merge(Returned(source, token.text, depth + 1));
    }
    return out;
  }

  [[nodiscard]] std::set<std::string> Returned(const Source& caller, const std::string& name, int depth) const {
    std::set<std::string> out;
    const bool everywhere = declaredInHeaders_.contains(name);
    for (const Source& source : sources_) {
      if (!everywhere && &source != &caller) continue;
      for (const Function& f : source.functions) {
        if (f.name != name) continue;
        const Tokens& t = source.tokens;
        for (size_t i = f.bodyOpen; i < f.bodyClose; ++i) {
          if (t[i].kind != Token::identifier || t[i].text != "return") continue;
          Tokens expression;
          for (size_t k = i + 1; k < f.bodyClose && !Is(t, k, ";"); ++k) expression.push_back(t[k]);
          if (!Builds(expression)) out.merge(Literals(source, expression, depth));
        }
      }
    }
    return out;
  }

  std::vector<Source> sources_;
  std::set<std::string> declaredInHeaders_;
  std::map<std::string, Tokens> headerConstants_;
  std::map<Scoped, std::set<size_t>> keyTaking_;
};

// ---- the keys the code builds, and the keys the content names --------------------------------

std::vector<Needed> KeysBuiltByTheCode() {
  std::vector<Needed> needed;
  for (int kind = 0; kind < StatusEffect::kTypeCount; ++kind) {
    const auto type = static_cast<StatusEffect::Type>(kind);
    needed.push_back({{NormaliseLanguageKey(StatusEffect::GetNameKeyFromType(type))}, "a status effect's name"});
    needed.push_back({{NormaliseLanguageKey(StatusEffect::GetDescriptionKeyFromType(type))}, "a status effect's description"});
  }
  for (const KeywordIcon& icon : kKeywordIcons) {
    needed.push_back({{NormaliseLanguageKey(icon.iconKey)}, "the keyword icons"});
    if (!icon.attributeKey.empty()) needed.push_back({{NormaliseLanguageKey(icon.attributeKey)}, "the keyword icons"});
  }
  for (const auto& tutorial : TutorialPopUpManager::ReadTutorialPopUps(kContent / "Tutorials" / "tutorialPopUps.json")) {
    const std::string& key = tutorial.nameOverrideInLanguageManager.size() >= 2 ? tutorial.nameOverrideInLanguageManager : tutorial.name;
    for (const char* suffix : {"", "1"}) needed.push_back({{NormaliseLanguageKey("tut-" + key + suffix)}, "the tutorial list"});
  }
  return needed;
}

/// Template fields whose names end in "Key" hold localisation keys.
std::vector<Needed> KeysNamedByTheContent() {
  std::vector<Needed> needed;
  std::function<void(const engine::OrderedJson&, const std::string&)> walk = [&](const engine::OrderedJson& node, const std::string& where) {
    if (node.is_array()) {
      for (const auto& element : node) walk(element, where);
    } else if (node.is_object()) {
      for (const auto& [field, value] : node.items()) {
        // "hidden" names no text: it suppresses the line.
        if (field.ends_with("Key") && value.is_string() && value.get<std::string>() != "hidden") {
          needed.push_back({{NormaliseLanguageKey(value.get<std::string>())}, where});
        }
        walk(value, where);
      }
    }
  };
  for (const char* folder : {"heroes", "items", "enemies"}) {
    for (const auto& file : engine::Directory::GetFiles(kContent / folder, "*.json", engine::SearchOption::AllDirectories)) {
      if (auto document = engine::JsonText::Parse(engine::File::ReadAllText(file).value_or(""))) {
        walk(*document, std::filesystem::relative(file, kSources).string());
      }
    }
  }
  return needed;
}

std::vector<Needed> EveryKeyNeeded() {
  std::vector<Needed> needed = KeyFlow(ReadSources()).Keys();
  for (auto more : {KeysBuiltByTheCode(), KeysNamedByTheContent()}) needed.insert(needed.end(), more.begin(), more.end());
  return needed;
}

TEST(LocalisationKeys, TheContentCarriesThreeLanguages) {
  std::vector<std::string> languages;
  for (const auto& table : support::ShippedTables()) languages.push_back(table.language);
  EXPECT_EQ(languages, (std::vector<std::string>{"English", "Chinese (Simplified)", "Chinese (Traditional)"}));
}

TEST(LocalisationKeys, EveryKeyTheCodeLooksUpIsInEveryTable) {
  const std::vector<Needed> needed = EveryKeyNeeded();
  EXPECT_GT(needed.size(), 300u) << "the sources were not read";
  for (const auto& table : support::ShippedTables()) {
    std::set<std::string> reported;
    for (const Needed& keys : needed) {
      bool found = false;
      for (const std::string& key : keys.anyOf) found = found || table.terms.contains(key);
      if (!found && reported.insert(keys.anyOf.front()).second) {
        ADD_FAILURE() << table.language << " lacks \"" << keys.anyOf.front() << "\" looked up in " << keys.where;
      }
    }
  }
}

TEST(LocalisationKeys, TheKeyFlowFollowsWrappersConstantsTablesAndReturns) {
  Source source{"sample.cpp", false, Tokenise(R"cpp(
    namespace {
    constexpr const char* kRefusal = "gm15";
    constexpr std::array<std::string_view, 2> kLabels{"cm1", "cm2"};
    std::string Text(std::string_view key) { return language.GetTextByKey(key); }
    void PopUpAt(Item2& item, const std::string& key) { CreatePopUp(Text(key), item.position); }
    std::string_view Label(int n) { return n < 0 ? "cm21" : kLabels[n]; }
    }
    void Show() {
      PopUpAt(item, "gm90");               // a wrapper of a wrapper
      Text(kRefusal);                      // a constant
      Text(std::string(Label(2)));         // a function's returns and its table
      const char* hint = busy ? "cpUse" : "cpPlace";
      bar->ShowControl("a", hint);         // not a key-taking function here
      Text(hint);                          // a local text with two values
      Text("tut-" + name);                 // a built key: left to the code's own lists
      label->key = "bt1";                  // a replacement text's key
      GetRandomTextFromMasterKey("merchant", 0);
      ConsiderTutorial("pets");
    }
  )cpp"), {}, {}, {}, {}, {}};
  Read(source);
  std::set<std::string> keys;
  for (const Needed& needed : KeyFlow({source}).Keys()) keys.insert(needed.anyOf.front());
  EXPECT_EQ(keys, (std::set<std::string>{"gm90", "gm15", "cm1", "cm2", "cm21", "cpuse", "cpplace", "bt1", "merchant0",
                                         "tut-pets", "tut-pets1"}));
}

TEST(LocalisationKeys, NoTableDefinesAKeyTwice) {
  for (const auto& table : support::ShippedTables()) {
    engine::LogCapture log;
    (void)ParseLanguageTable(ReadLanguageTable(kContent, table.language));
    for (const auto& [type, line] : log.lines()) {
      EXPECT_FALSE(line.starts_with("Already contains key") || line.starts_with("Error occured with key"))
          << table.language << ": " << line;
    }
  }
}

// The reader takes the fields five at a time across the whole file, so a record with one field
// too many or too few (an unquoted comma in a text) shifts every record after it, and their keys
// go missing far from the fault: each record of each shipped file has exactly five, by line.
TEST(LocalisationKeys, EveryRecordOfEveryTableHasFiveFields) {
  for (const std::string_view folder : kLanguageTableFolders) {
    for (const auto& entry : std::filesystem::directory_iterator(kContent / folder)) {
      if (entry.path().extension() != ".csv") continue;
      const std::optional<std::string> text = engine::File::ReadAllText(entry.path());
      ASSERT_TRUE(text) << entry.path();
      int line = 1, fields = 1;
      bool quoted = false;
      for (const char c : *text) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) ++fields;
        if (c != '\n') continue;
        if (!quoted) {
          EXPECT_EQ(fields, 5) << entry.path().filename() << ", line " << line;
          fields = 1;
        }
        ++line;
      }
    }
  }
}

TEST(LocalisationKeys, EveryTableHoldsTheSameKeys) {
  auto keysOf = [](const LanguageTerms& terms) {
    std::set<std::string> keys;
    for (const auto& [key, text] : terms) keys.insert(key);
    return keys;
  };
  const auto tables = support::ShippedTables();
  ASSERT_FALSE(tables.empty());
  const std::set<std::string> english = keysOf(tables[0].terms);
  EXPECT_FALSE(english.empty());
  for (size_t n = 1; n < tables.size(); ++n) EXPECT_EQ(keysOf(tables[n].terms), english) << tables[n].language;
}

}  // namespace

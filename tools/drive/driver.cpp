/*
 * Plays a text script against a running game. `Run` strips each line of its comment, and `Execute`
 * looks its first word up in `kCommands` and gives the handler a `Call` with the session, the
 * output stream and the words still unread. Handlers consume those words from either end, so the
 * order of their Take calls follows the command's syntax. A failure is an exception, which `Run`
 * turns into an Outcome that names the line, and the rest of the script is not played. The session
 * outlives a `Run`, so a second script goes on where the first one stopped.
 */
#include "drive/driver.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "base/lists.h"
#include "base/text.h"
#include "drive/audit.h"
#include "drive/drive_failure.h"
#include "drive/enter.h"
#include "drive/hands.h"
#include "drive/monkey.h"
#include "drive/saved_fields.h"
#include "drive/sight.h"
#include "engine/scene/input.h"
#include "engine/widgets/text.h"
#include "platform/gate/local_store_sdk.h"
#include "ui/shell/toast_ui.h"

namespace {

// In seconds. The purposes of `waitfor` and `settle` in `kCommands` state the same 30 and must
// change with it.
constexpr double kDefaultPatience = 30;
// 3,153,600,000 seconds. `TakeLastNumber` holds every number to it, drag distances and the
// monkey's seed included.
constexpr double kLongestSpan = 100.0 * 365 * 24 * 3600;

/// What follows a command's name, taken apart from either end. What is missing throws.
class Arguments {
public:
    // Copies nothing: the text must outlive this object.
    explicit Arguments(std::string_view text) : rest(TrimView(text)) {}

    bool Empty() const { return rest.empty(); }
    // Keeps quotation marks, since they belong to a JSON string: `expect FIELD "abc"` must compare
    // with "abc", marks and all.
    std::string_view Raw() const { return Required(rest); }
    /// All that is left; quotation marks around it keep blanks and '#'.
    std::string_view Phrase() const {
        // The size check keeps a lone quotation mark from counting as both the opening and the
        // closing one.
        const bool quoted = rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"');
        // Checked after the marks are gone, so `""` counts as missing.
        return Required(quoted ? rest.substr(1, rest.size() - 2) : rest);
    }
    std::string_view TakeWord() {
        // Without a blank, find_first_of gives npos and the word is all of `rest`.
        const std::string_view word = Required(rest.substr(0, rest.find_first_of(" \t")));
        rest = TrimView(rest.substr(word.size()));
        return word;
    }
    // Numbers are taken from the end because the target before them may itself contain blanks:
    // "Buy all 10 -20" gives -20, then 10, and leaves "Buy all".
    double TakeLastNumber() {
        const std::optional<double> number = ParseDouble(Required(LastWord()));
        if (!number || std::abs(*number) > kLongestSpan) throw DriveFailure("a number is expected");
        rest = TrimView(rest.substr(0, rest.size() - LastWord().size()));
        return *number;
    }
    double TakeSeconds() {
        const double seconds = TakeLastNumber();
        // `clock` may go back, so it calls `TakeLastNumber` directly and skips this check.
        if (seconds < 0) throw DriveFailure("time does not run backwards; see 'clock'");
        return seconds;
    }
    /// Whether the last word is a wait written with its unit, as "5s", so that a text that ends in a figure, as
    /// "灵石 +100", is never taken for one.
    bool EndsWithPatience() const {
        const std::string_view word = LastWord();
        // A text that is a single word is never a wait: "Done 5s" ends with one, but "5s" alone is
        // the text to look for. Within quotation marks the last word is `5s"`, which does not end
        // in 's', so quoting also keeps it as text.
        return word != rest && word.size() > 1 && word.ends_with('s') && ParseDouble(word.substr(0, word.size() - 1));
    }
    // Call it only after `EndsWithPatience` has said yes: the last character is dropped here
    // without a look at it. A negative wait such as "-5s" passes that test and is refused here.
    double TakePatience() {
        const std::string_view word = LastWord();
        const std::optional<double> seconds = ParseDouble(word.substr(0, word.size() - 1));
        if (!seconds || *seconds < 0 || *seconds > kLongestSpan) throw DriveFailure("a wait such as 5s is expected");
        rest = TrimView(rest.substr(0, rest.size() - word.size()));
        return *seconds;
    }

private:
    static std::string_view Required(std::string_view text) {
        if (text.empty()) throw DriveFailure("an argument is missing");
        return text;
    }
    // Without a blank, npos + 1 wraps round to 0, which makes all of `rest` the last word.
    std::string_view LastWord() const { return rest.substr(rest.find_last_of(" \t") + 1); }

    // Has no blanks at either end: the constructor and each Take trim it. `Empty` and `LastWord`
    // rely on that.
    std::string_view rest;
};

// Made anew for each command. The handler eats into `arguments`; the session and the stream belong
// to the driver and carry over.
struct Call {
    GameSession& session;
    std::ostream& out;
    Arguments arguments;
};

void Drag(Call& call) {
    // DY is written last, so it has to be taken first.
    const auto dy = static_cast<float>(call.arguments.TakeLastNumber());
    const auto dx = static_cast<float>(call.arguments.TakeLastNumber());
    Hands::Drag(call.session, call.arguments.Phrase(), {dx, dy});
}

void TurnWheel(Call& call) {
    const auto notches = static_cast<float>(call.arguments.TakeLastNumber());
    Hands::Wheel(call.session, call.arguments.Phrase(), notches);
}

void PressKey(Call& call) {
    static const std::map<std::string_view, EditKey> kKeys = {{"left", EditKey::Left},
                                                              {"right", EditKey::Right},
                                                              {"home", EditKey::Home},
                                                              {"end", EditKey::End},
                                                              {"backspace", EditKey::Backspace},
                                                              {"delete", EditKey::Delete},
                                                              {"enter", EditKey::Enter},
                                                              {"escape", EditKey::Escape},
                                                              {"selectall", EditKey::SelectAll},
                                                              {"copy", EditKey::Copy},
                                                              {"cut", EditKey::Cut},
                                                              {"paste", EditKey::Paste}};
    // The name must match exactly, in lower case.
    const auto key = kKeys.find(call.arguments.Phrase());
    if (key == kKeys.end()) throw DriveFailure("there is no such key");
    Input& input = call.session.GetScene().GetInput();
    // Escape is also the back key, which closes the topmost window.
    if (!input.Focus() && key->second != EditKey::Escape) {
        throw DriveFailure("no input field is being edited; tap one first");
    }
    input.Key(key->second);
    // The game may quit during this frame, which destroys the scene, so `input` must not be used
    // after it.
    call.session.RunFrames(1);
}

/// A script is read a line at a time, so a text that runs over lines writes its line feeds as "\\n".
bool OnScreen(Call& call) {
    // `Phrase` consumes nothing, so `WaitFor` can ask again and again with the same arguments. The
    // scene is looked at afresh each time.
    return Sight(call.session.GetScene()).Shows(ReplaceAll(call.arguments.Phrase(), "\\n", "\n"));
}

// Puts what can be read into the message, so that a failed script can be understood without a
// picture. Each text is made one line and cut to 40 graphemes to keep the list short.
[[noreturn]] void FailUnseen(Call& call) {
    constexpr int kQuoted = 40;
    std::vector<std::string> shown;
    for (const SeenText& seen : Sight(call.session.GetScene()).Texts()) {
        shown.push_back(GraphemePrefix(OneLine(*seen.text), kQuoted));
    }
    throw DriveFailure("it is not on the screen, which shows: " + Join(shown, " | "));
}

void See(Call& call) {
    if (!OnScreen(call)) FailUnseen(call);
}

// Judges only the present moment; no frames are run to see whether the text turns up later.
void SeeNot(Call& call) {
    if (OnScreen(call)) throw DriveFailure("it is on the screen");
}

void WaitFor(Call& call) {
    constexpr double kGlance = 0.2;
    // The wait has to be removed before `OnScreen` reads the phrase, or it would be searched for
    // as part of the text.
    const double patience = call.arguments.EndsWithPatience() ? call.arguments.TakePatience() : kDefaultPatience;
    // Counts the game's time, not real time. The text is looked for before the limit is checked,
    // so `waitfor TEXT 0s` still passes if it is already there. With 1s it looks at 0, 0.2 and so
    // on up to 1.0, six times in all, with 12 frames between looks.
    for (double waited = 0; !OnScreen(call); waited += kGlance) {
        if (waited >= patience) FailUnseen(call);
        call.session.RunSeconds(kGlance);
    }
}

bool ToastShowing() {
    const ToastUI* toast = ToastUI::Instance();
    // Without an instance there is no toast to wait for.
    return toast && toast->GetNode().IsActive();
}

/// A toast stays up while it or one behind it is waiting, so a picture taken after it is gone shows the screen alone.
void Settle(Call& call) {
    constexpr double kGlance = 0.1;
    // The number stands alone here, so it needs no unit as in `waitfor`.
    const double patience = call.arguments.Empty() ? kDefaultPatience : call.arguments.TakeSeconds();
    for (double waited = 0; ToastShowing(); waited += kGlance) {
        if (waited >= patience) throw DriveFailure("a toast is still showing");
        call.session.RunSeconds(kGlance);
    }
}

void PrintTexts(Call& call) {
    for (const SeenText& seen : Sight(call.session.GetScene()).Texts()) call.out << OneLine(*seen.text) << '\n';
}

// Takes the first live text below the control that is not blank. A control with a picture only
// gets "-", which keeps the label column filled.
std::string LabelOf(const Node& control) {
    for (const Text* text : control.AllBelow<Text>()) {
        if (text->IsLive() && !IsBlank(text->GetText())) return OneLine(*text);
    }
    return "-";
}

void PrintButtons(Call& call) {
    for (const Tappable& tappable : Tappables(call.session.GetScene())) {
        // Separated by tabs: label, path and, where it applies, the disabled mark. The end of the
        // path can serve as a target for `tap`.
        call.out << LabelOf(*tappable.node) << '\t' << tappable.node->Path()
                 << (tappable.interactable ? "" : "\t(disabled)") << '\n';
    }
}

void Expect(Call& call) {
    const std::string_view field = call.arguments.TakeWord();
    SavedFields::Expect(field, call.arguments.Raw());
}

void Set(Call& call) {
    const std::string_view field = call.arguments.TakeWord();
    SavedFields::Set(field, call.arguments.Raw());
    // Gives the game a frame with the new value before the next command looks at the screen.
    call.session.RunFrames(1);
}

void Grant(Call& call) {
    SavedFields::Grant(call.arguments.Phrase());
    call.session.RunFrames(1);
}

void Shot(Call& call) {
    const std::filesystem::path file(call.arguments.Phrase());
    // A bare file name has no parent, so there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    SavePng(call.session.Display().Capture(call.session.GetScene()), file);
}

void RunAudit(Call& call) {
    // Auditing also uses up the logged errors, so a `logged` for an expected one has to come
    // before it in the script.
    const std::vector<std::string> findings = Audit(call.session);
    if (!findings.empty())
        throw DriveFailure(fmt::format("{} finding(s)\n  {}", findings.size(), Join(findings, "\n  ")));
}

/// An error that the journey means to cause is checked here, and then no finding of `audit`.
void Logged(Call& call) {
    // Every error that holds the text is taken out of the session's list, so a second `logged`
    // with the same text needs a new error.
    if (call.session.TakeErrors(call.arguments.Phrase()).empty()) throw DriveFailure("no such error was logged");
}

/// A folder in the data folder, where the game may want a file.
std::filesystem::path FolderIn(Call& call) {
    const std::string_view name = call.arguments.Phrase();
    // `Unblock` deletes the result with all that is in it, so a name such as "../x", which leads
    // elsewhere, or ".", the data folder itself, is refused.
    if (Contains(name, "/") || name == "." || name == "..") throw DriveFailure("a name in the data folder is expected");
    return std::filesystem::path(call.session.GetHost().DataFolder()) / name;
}

void ReadOnly(Call& call) {
    const std::string word(call.arguments.Phrase());
    if (word != "on" && word != "off") throw DriveFailure("readonly takes on or off");
    // Either word replaces the host's `fileFault`, including one set through
    // `SessionOptions::arrange`.
    SetDataFolderReadOnly(call.session.GetHost(), word == "on");
}

void Unblock(Call& call) {
    const std::filesystem::path folder = FolderIn(call);
    // An ordinary file of that name is left alone. This and `block` use the file system directly,
    // so `readonly`, which works through the host, does not hold them back.
    if (!std::filesystem::is_directory(folder)) throw DriveFailure("there is no such folder");
    std::filesystem::remove_all(folder);
}

void Monkey(Call& call) {
    // Needs a statement of its own: the order in which a call's arguments are evaluated is
    // unspecified, and STEPS must be taken before SEED. `monkey 7 500` takes 500, then 7.
    const int steps = TruncateToInt(call.arguments.TakeLastNumber());
    RunMonkey(call.session, TruncateToInt(call.arguments.TakeLastNumber()), steps);
}

void MoveClock(Call& call) {
    // Only the wall clock is shifted, and `clock -3600` sets it back an hour. Time that really
    // passes goes through `TestHost::Advance` instead.
    call.session.GetHost().utc += RoundToInt64(call.arguments.TakeLastNumber() * kTicksPerSecond);
    call.session.RunFrames(1);
}

void Clipboard(Call& call) {
    // An empty text cannot be set, since `Phrase` refuses `""`.
    if (call.arguments.Empty()) {
        call.out << call.session.GetHost().Clipboard() << '\n';
    } else {
        call.session.GetHost().SetClipboard(call.arguments.Phrase());
    }
}

/// The stand-in store's minor protection raises an event, as the real one may at any moment of play.
void AntiAddiction(Call& call) {
    const std::optional<double> code = ParseDouble(call.arguments.TakeWord());
    // The limit of 1e9 keeps the cast to int in range, and a code such as 1.5 is refused rather
    // than cut to 1.
    if (!code || *code != std::trunc(*code) || std::abs(*code) > 1e9) throw DriveFailure("a whole code is expected");
    LocalStoreSdk* store = call.session.GetScene().First<LocalStoreSdk>();
    if (!store) throw DriveFailure("the game has no store login");
    store->EmitAntiAddiction(static_cast<int>(*code),
                             call.arguments.Empty() ? "" : std::string(call.arguments.Phrase()));
}

// `name` is what a script writes and must hold no blank, as `TakeWord` stops at one. `arguments`
// and `purpose` serve `Help` alone. `run` is a plain function pointer, so a lambda in the table
// cannot capture anything.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    void (*run)(Call&);
};

// `Help` prints the commands in this order. Each name must be unique, or one of the two could not
// be reached.
constexpr Command kCommands[] = {
    {"enter", "", "taps its way to the main screen", [](Call& call) { Enter(call.session); }},
    {"login", "", "only agrees and logs in", [](Call& call) { LogIn(call.session); }},
    {"tap", "TARGET", "a label, or the end of a path",
     [](Call& call) { Hands::Tap(call.session, call.arguments.Phrase()); }},
    {"drag", "TARGET DX DY", "in design units; y points up", Drag},
    {"wheel", "TARGET NOTCHES", "turns the mouse wheel over it, up positive", TurnWheel},
    {"type", "TEXT", "into the field being edited",
     [](Call& call) { Hands::Type(call.session, call.arguments.Phrase()); }},
    {"key", "NAME", "enter, backspace, selectall, copy, paste... in a field; escape anywhere", PressKey},
    {"wait", "SECONDS", "runs frames", [](Call& call) { call.session.RunSeconds(call.arguments.TakeSeconds()); }},
    {"waitfor", "TEXT [Ns]", "runs frames until the text shows, N seconds at most, written as 5s (30 without)",
     WaitFor},
    {"settle", "[SECONDS]", "runs frames until no toast is showing or queued, 30 seconds at most", Settle},
    {"away", "SECONDS", "pauses and resumes", [](Call& call) { call.session.Away(call.arguments.TakeSeconds()); }},
    {"close", "", "closes the window as the player would; the game quits if it agrees",
     [](Call& call) { call.session.Close(); }},
    {"readonly", "on|off", "makes the data folder read-only, as a file system mounted so, or writable again", ReadOnly},
    {"restart", "[SECONDS]", "quits, and starts again that much later",
     [](Call& call) { call.session.Restart(call.arguments.Empty() ? 0 : call.arguments.TakeSeconds()); }},
    {"clock", "SECONDS", "sets the wall clock forward or back; the uptime stays", MoveClock},
    {"clipboard", "[TEXT]", "prints or sets it", Clipboard},
    {"addiction", "CODE [MESSAGE]", "the store's minor protection raises an event", AntiAddiction},
    {"see", "TEXT", "fails unless it is on the screen; \\n in it is a line feed", See},
    {"not", "TEXT", "fails if it is on the screen", SeeNot},
    {"texts", "", "prints what can be read", PrintTexts},
    {"buttons", "", "prints what can be tapped, with its path", PrintButtons},
    {"state", "[FIELD]", "prints the state, or a field such as sect.turnNumber",
     [](Call& call) { call.out << SavedFields::Read(call.arguments.Empty() ? "" : call.arguments.Phrase()) << '\n'; }},
    {"expect", "FIELD JSON", "fails unless the field has that value", Expect},
    {"set", "FIELD JSON", "changes a field", Set},
    {"grant", "REWARDS", "pays rewards such as stone:100", Grant},
    {"shot", "FILE.png", "takes a screenshot", Shot},
    {"audit", "", "fails on flaws of the screen and on logged errors", RunAudit},
    {"logged", "TEXT", "fails unless an error with the text was logged; audit then passes over it", Logged},
    {"block", "NAME", "puts a folder where the data folder's file NAME would go",
     [](Call& call) { std::filesystem::create_directories(FolderIn(call)); }},
    {"unblock", "NAME", "removes that folder", Unblock},
    {"monkey", "SEED STEPS",
     "plays at random; fails on a logged error, a screen with no way out, or the audit of a new one", Monkey},
};

/// A comment starts at a '#' that begins a word outside quotation marks.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // A mark after a backslash is part of a JSON string and does not end it, so a '#' further
        // on in that string is kept. A mark that is never closed keeps the rest of the line,
        // comment and all.
        if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
        // In `see A#1 # note` the first '#' follows a letter and stays; the second follows a blank
        // and starts the comment.
        if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    }
    return line;
}

}  // namespace

Driver::Driver(SessionOptions options) : Driver(std::move(options), std::cout) {}

// Making the session already starts the game and may throw. The stream is kept by reference and
// must outlive the driver.
Driver::Driver(SessionOptions options, std::ostream& output) : session(std::move(options)), out(output) {}

Outcome Driver::Run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    return Run(lines);
}

Outcome Driver::Run(std::istream& script) {
    std::string line;
    // Blank lines and comments are counted too, so the number in a message is that of the line in
    // the script.
    for (int number = 1; std::getline(script, line); ++number) {
        // A view into `line`, valid until the next line is read.
        const std::string_view command = TrimView(WithoutComment(line));
        try {
            if (!command.empty()) Execute(command);
        } catch (const std::exception& error) {
            return Failure(fmt::format("line {}: {}: {}", number, command, error.what()));
        }
        // What a command printed is out before the next one starts, which may run for long.
        out.flush();
    }
    return Success();
}

void Driver::Execute(std::string_view line) {
    // The arguments begin as the whole line; taking the command's name leaves the handler the
    // rest.
    Call call{session, out, Arguments(line)};
    const Command* command = FindBy(kCommands, &Command::name, call.arguments.TakeWord());
    if (!command) throw DriveFailure("there is no such command");
    command->run(call);
}

std::string Driver::Help() {
    std::string help = "Commands, one a line; # starts a comment:\n";
    for (const Command& command : kCommands) {
        // Name and arguments are joined first and then padded to 26 columns, so that the purposes
        // line up. A longer pair would push its purpose to the right.
        help += fmt::format("  {:<26}{}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
    }
    return help;
}

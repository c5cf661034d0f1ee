#include "quiz/QuizRecord.h"

#include "common/AnsiText.h"
#include "quiz/Output.h"
#include "quiz/QuizState.h"
#include "quiz/ScoreBand.h"
#include "quiz/TeachersForm.h"

#include "desktop/XdgFolders.h"
#include "results/ResultFolders.h"
#include "results/ResultStore.h"
#include "results/ResultWriter.h"
#include "widgets/TSpinEdit.h"

#include <QSysInfo>

#include <array>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace QuizRecord {

namespace {

struct Run {
    std::vector<Results::AnswerRecord> answers;
    int64_t questionPut = 0;
    bool timedOut = false;
    bool keptDelivered = false;
    std::function<int64_t()> clock;
};

Run& run() {
    static Run state;
    return state;
}

Results::ResultWriter& writer() {
    static Results::ResultWriter thread;
    return thread;
}

int64_t now() {
    if (run().clock) {
        return run().clock();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Paper texts are UTF-8 already, whatever the paper's form.
std::string utf8(const std::string& paperText) {
    return paperText;
}

const char* bandName(ScoreBand band) {
    static constexpr std::array<const char*, 5> names = {"Brilliant", "Good", "Fair", "NotBad",
                                                         "TryAgain"};
    return names[static_cast<std::size_t>(band)];
}

// The login and the full name (the account's GECOS field up to its first comma).
std::pair<std::string, std::string> account() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        std::string gecos = found->pw_gecos ? found->pw_gecos : "";
        return {found->pw_name, gecos.substr(0, gecos.find(','))};
    }
    const char* user = std::getenv("USER");
    return {user ? user : std::to_string(::geteuid()), ""};
}

std::string localTimeWithOffset() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string when = text;  // +hhmm becomes +hh:mm
    when.insert(when.size() - 2, ":");
    return when;
}

std::string randomId() {
    std::random_device source;
    char id[33];
    std::snprintf(id, sizeof id, "%08x%08x%08x%08x", source(), source(), source(), source());
    return id;
}

int chosenIndex() {
    if (QuizState.ChosenAnswer.empty()) {
        return 0;
    }
    for (int k = 1; k <= 4; ++k) {
        if (QuizState.CurrentQuestion.answer(k).str() == QuizState.ChosenAnswer) {
            return k;
        }
    }
    return 0;
}

}  // namespace

void begin() {
    run().answers.clear();
    run().timedOut = false;
    run().questionPut = now();
    if (!run().keptDelivered) {
        run().keptDelivered = true;
        const std::string folder = localFolder().toStdString();
        writer().post([folder] { Results::deliverKept(folder); });
    }
}

void timedOut() {
    run().timedOut = true;
}

void answered() {
    Results::AnswerRecord answer;
    answer.number = QuizState.QuestionNumber;
    answer.question = utf8(QuizState.CurrentQuestion.Question);
    answer.chosenIndex = chosenIndex();
    answer.chosen = answer.chosenIndex ? utf8(QuizState.ChosenAnswer) : std::string();
    answer.right = QuizState.CurrentQuestion.Correct.str() == QuizState.ChosenAnswer;
    answer.timedOut = run().timedOut;
    const int64_t at = now();
    answer.millis = at - run().questionPut;
    run().questionPut = at;
    run().timedOut = false;
    run().answers.push_back(std::move(answer));
}

Results::AttemptRecord currentRecord() {
    Results::AttemptRecord record;
    record.id = randomId();
    record.computer = QSysInfo::machineHostName().toStdString();
    record.when = localTimeWithOffset();
    record.paperPath = QuizState.PaperPath.toStdString();
    record.topic = utf8(QuizState.PaperTopic);
    record.timeLimit = QuizState.TeachersForm ? QuizState.TeachersForm->TimeSelect->Value() : 0;
    record.score = QuizState.Score;
    record.count = QuizState.QuestionCount;
    record.percentage = QuizState.Percentage;
    record.band = bandName(ScoreBandOf(QuizState.Percentage));
    record.answers = run().answers;
    return record;
}

void finished() {
    Results::AttemptRecord record = currentRecord();
    const std::string paper = AnsiText::pathBytes(QuizState.PaperPath);
    const std::string folder = localFolder().toStdString();
    writer().post([record = std::move(record), paper, folder]() mutable {
        // The account is looked up here: with network accounts that may take a while.
        std::tie(record.login, record.fullName) = account();
        Results::storeRecord(record, {folder, Results::sharedFolderFor(paper)});
    });
}

QString localFolder() {
    return QString::fromStdString(
        Results::localResultsFolder(XdgFolders::dataHome().toStdString()));
}

bool waitStored(std::chrono::milliseconds timeout) {
    return writer().waitIdle(timeout);
}

void setClock(std::function<int64_t()> clock) {
    run().clock = std::move(clock);
}

}  // namespace QuizRecord

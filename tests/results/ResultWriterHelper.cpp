// Stores records as the quiz program does, for the tests that run many writers at once or
// kill them: results_writer LOCAL SHARED LOGIN COMPUTER COUNT [wait]. COUNT 0 stores until
// killed; "wait" first reads standard input to its end, so that many start at one moment;
// COUNT -1 only delivers what the outbox holds. Prints each record's id once it is stored.
#include "ResultsTestSupport.h"

#include "results/ResultStore.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: results_writer LOCAL SHARED LOGIN COMPUTER COUNT [wait]\n");
        return 2;
    }
    const Results::Destinations where{argv[1], argv[2]};
    const long count = std::strtol(argv[5], nullptr, 10);
    if (argc > 6 && std::string(argv[6]) == "wait") {
        char buffer[64];
        while (::read(0, buffer, sizeof buffer) > 0) {
        }
    }
    if (count < 0) {
        const Results::DeliveryCount delivered = Results::deliverKept(where.localFolder);
        std::printf("delivered %d kept %d\n", delivered.delivered, delivered.kept);
        return 0;
    }
    std::random_device random;
    for (long i = 0; count == 0 || i < count; ++i) {
        const std::string id =
            std::to_string(::getpid()) + "-" + std::to_string(i) + "-" + std::to_string(random());
        Results::AttemptRecord record = sampleRecord(id, argv[3], argv[4]);
        record.answers.resize(20, record.answers[0]);  // long enough to be torn by a kill
        if (Results::storeRecord(record, where) != 0) {
            return 1;
        }
        std::printf("%s\n", id.c_str());
        std::fflush(stdout);
    }
    return 0;
}

/*
 * Checks that values survive Encode and Decode unchanged, and that bytes which do not fit end in
 * an Error and in nothing worse. Entry and Diary list their members once in Fields, which serves
 * both directions. The last test then uses the encoded Diary as raw material and damages it byte
 * by byte.
 */
#include "engine/core/serializer.h"

#include <cmath>

#include <gmock/gmock.h>

namespace engine {
namespace {

enum class Mood { Calm, Stormy };

struct Entry {
    void Fields(Archive& archive) { archive.Field("mood", mood).Field("note", note); }
    bool operator==(const Entry&) const = default;

    Mood mood = Mood::Calm;
    // No note and an empty note are different values and must stay so.
    std::optional<std::string> note;
};

struct Diary {
    void Fields(Archive& archive) {
        archive.Field("open", open).Field("page", page).Field("weight", weight).Field("begun", begun);
        archive.Field("entries", entries).Field("names", names).Field("inserts", inserts);
    }
    // Compares each member, so one left out of Fields would come back with its default and differ
    // from kDiary.
    bool operator==(const Diary&) const = default;

    bool open = false;
    int page = 0;
    float weight = 0;
    std::chrono::sys_seconds begun;
    std::vector<Entry> entries;
    std::set<std::string> names;
    std::map<std::string, std::optional<Bytes>> inserts;
};

// Picks values at the edges: the lowest int, a time whose seconds need more than 32 bits, text
// beyond ASCII, and empty next to absent. None of the members has its default value, so a lost one
// is noticed.
const Diary kDiary{true,
                   std::numeric_limits<int>::min(),
                   0.1f,
                   std::chrono::sys_seconds(std::chrono::seconds(5'000'000'000)),
                   {{Mood::Stormy, "雨夜"}, {Mood::Calm, std::nullopt}, {Mood::Calm, ""}},
                   {"b", "a"},
                   {{"full", Bytes{0, 255}}, {"empty", Bytes{}}, {"none", std::nullopt}}};

TEST(Serializer, BringsBackEveryKindOfField) {
    EXPECT_EQ(Decode<Diary>(Encode(kDiary)), kDiary);
    EXPECT_EQ(Decode<Diary>(Encode(Diary{})), Diary{});
}

TEST(Serializer, RefusesValuesThatDoNotFitTheirField) {
    // Mood has only the values 0 and 1, so neither 2 nor -1 names one.
    EXPECT_THROW(Decode<Mood>(Encode(2)), Error);
    EXPECT_THROW(Decode<Mood>(Encode(-1)), Error);
    // 5,000,000,000 seconds is too much for an int and must not be cut to fit.
    EXPECT_THROW(Decode<int>(Encode(kDiary.begun)), Error);
    EXPECT_THROW(Decode<int>(Encode(0.5f)), Error);
    EXPECT_THROW(Decode<float>(Encode(std::nanf(""))), Error);
    // The byte 65 would be a valid letter, but bytes and text are kept apart as different kinds.
    EXPECT_THROW(Decode<std::string>(Encode(Bytes{65})), Error);
    // An Entry has none of the names that Diary asks for, and missing fields are not quietly
    // filled with defaults.
    EXPECT_THROW(Decode<Diary>(Encode(Entry{})), Error);
    EXPECT_THROW(Decode<Entry>(Encode(7)), Error);
}

TEST(Serializer, RefusesBytesMadeToExhaustTheStackOrTheMemory) {
    // A reader that calls itself for each level would run out of stack on the first three. The
    // last two are nine bytes long but announce far more, so memory may not be set aside on the
    // strength of the count alone.
    const Bytes attacks[] = {
        Bytes(1'000'000, 0x81),                                  // lists within lists
        Bytes(1'000'000, 0x7F),                                  // open-ended texts within texts
        Bytes(1'000'000, 0xC1),                                  // tags upon tags
        {0x9B, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // a list of a trillion
        {0x5B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // as many bytes as can be counted
    };
    for (const Bytes& attack : attacks) EXPECT_THROW(Decode<std::vector<int>>(attack), Error);
}

TEST(Serializer, AnswersAnyDamageWithAValueOrAnError) {
    const Bytes whole = Encode(kDiary);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // A cut encoding is never complete, so each shorter length has to be refused.
        EXPECT_THROW(Decode<Diary>(Bytes(whole.begin(), whole.begin() + at)), Error);

        Bytes changed = whole;
        for (int byte = 0; byte < 256; ++byte) {
            changed[at] = byte;
            // A changed byte may still give a valid, different value, so the result is not looked
            // at. Any exception other than Error escapes and fails the test.
            try {
                Decode<Diary>(changed);
            } catch (const Error&) {
            }
        }
    }
}

}  // namespace
}  // namespace engine

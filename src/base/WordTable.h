// Word tables: the keywords of a command as one text, each ended by "|" and the whole begun by
// one ("|FULL|NORMAL|HIDE|ICON|"). A word is looked for as "|WORD|"; the match selects the entry
// it begins in, so a word that holds a "|" itself ("HIDE|ICON") selects its first part.
#pragma once

#include "base/ShortString.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zemok {

// The 0-based entry of `table` that "|word|" begins in, or none when the table holds no match.
std::optional<std::size_t> findTableEntry(std::string_view table, std::string_view word);

// The same lookup over a list of words, for the tables every line looks in (the commands, the
// built-in names): the candidates are only the words that share the first byte and the length
// of the word's first part, so nothing is scanned and nothing is allocated. A word that holds
// "|" matches when its parts are entries that follow each other ("CD|CLOSE" selects CD), as
// "|CD|CLOSE|" lies in the joined text.
template <std::size_t N> class WordIndex {
  public:
    constexpr explicit WordIndex(const std::string_view (&words)[N]) : words_(), order_(), start_(), lengths_() {
        for (std::size_t i = 0; i < N; ++i) {
            words_[i] = words[i];
            if (!words[i].empty() && words[i].size() < 32)
                lengths_[firstByte(words[i])] |= std::uint32_t{1} << words[i].size();
        }
        std::size_t at = 0;
        for (std::size_t byte = 0; byte < 256; ++byte) {
            start_[byte] = at;
            for (std::size_t i = 0; i < N; ++i)
                if (firstByte(words_[i]) == byte) order_[at++] = i;
        }
        start_[256] = at;
    }

    // The entry of `word`, written in upper case; findFolding folds a-z of the word on the way.
    std::optional<std::size_t> find(std::string_view word) const { return lookUp<false>(word); }
    std::optional<std::size_t> findFolding(std::string_view word) const { return lookUp<true>(word); }

  private:
    static constexpr std::size_t firstByte(std::string_view word) {
        return word.empty() ? 256 : static_cast<unsigned char>(word[0]);
    }
    static constexpr char folded(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

    template <bool fold> static bool same(std::string_view entry, std::string_view word) {
        if (entry.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if ((fold ? folded(word[i]) : word[i]) != entry[i]) return false;
        return true;
    }

    // Most words are no entry at all: a word whose first byte and length no entry has is
    // turned away before any comparison.
    template <bool fold> std::optional<std::size_t> exact(std::string_view word) const {
        if (word.empty()) return std::nullopt;
        std::size_t byte = static_cast<unsigned char>(fold ? folded(word[0]) : word[0]);
        if (word.size() >= 32 || !(lengths_[byte] & (std::uint32_t{1} << word.size()))) return std::nullopt;
        for (std::size_t k = start_[byte]; k < start_[byte + 1]; ++k)
            if (same<fold>(words_[order_[k]], word)) return order_[k];
        return std::nullopt;
    }

    template <bool fold> std::optional<std::size_t> lookUp(std::string_view word) const {
        std::size_t bar = findByte(word, '|');
        std::optional<std::size_t> entry = exact<fold>(word.substr(0, bar));
        if (!entry || bar == std::string_view::npos) return entry;
        std::size_t next = *entry + 1;
        for (std::string_view rest = word.substr(bar + 1);; ++next) {
            std::size_t end = findByte(rest, '|');
            if (next >= N || !same<fold>(words_[next], rest.substr(0, end))) return std::nullopt;
            if (end == std::string_view::npos) return entry;
            rest.remove_prefix(end + 1);
        }
    }

    std::string_view words_[N];
    std::size_t order_[N];       // entries grouped by their first byte
    std::size_t start_[256 + 1]; // where each first byte's group begins in order_
    std::uint32_t lengths_[257]; // for each first byte, a bit for each length of its entries
};

} // namespace zemok

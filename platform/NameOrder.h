// The order in which names are listed.
#pragma once

#include "platform/Text.h"

#include <algorithm>
#include <functional>

namespace platform {

/// Sorts `items` by name + `suffix` ignoring case; names that differ only in case go by their
/// bytes, and equal names keep their order.
template <typename Item, typename NameOf>
void sortByName(std::vector<Item>& items, NameOf nameOf, std::string_view suffix = {})
{
    if (items.size() < 2)
        return;

    // Folding each name once, into one block, makes every comparison a memcmp.
    std::string folded;
    for (const Item& item : items)
        folded.append(std::invoke(nameOf, item)).append(suffix);
    folded = lowerAscii(folded);

    struct Key {
        std::string_view text;
        Item* item;
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    std::string_view rest = folded;
    for (Item& item : items) {
        keys.push_back({rest.substr(0, std::invoke(nameOf, item).size() + suffix.size()), &item});
        rest.remove_prefix(keys.back().text.size());
    }
    std::ranges::stable_sort(keys, [&](const Key& a, const Key& b) {
        const int order = a.text.compare(b.text);
        return order != 0 ? order < 0 : std::invoke(nameOf, *a.item) < std::invoke(nameOf, *b.item);
    });

    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(*key.item));
    items = std::move(sorted);
}

} // namespace platform

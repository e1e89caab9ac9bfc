#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ui.h"

/// Reads a screen as a player would: what a text says, whether a button answers a tap, whether a thing is on screen.
/// A path starts at a name found at any depth below the screen's root and goes on by child names ("Domain3/Card").
class ScreenReading {
public:
    explicit ScreenReading(const Node& root) : root(root) {}

    Node& At(std::string_view path) const {
        const size_t cut = path.find('/');
        Node* node = root.FindDeep(path.substr(0, cut));
        if (node && cut != std::string_view::npos) node = node->Find(path.substr(cut + 1));
        if (!node) throw std::runtime_error("no such object: " + std::string(path));
        return *node;
    }

    /// The first text on the object or below it, as it stands, markup and spaces included.
    std::string TextOf(std::string_view path) const { return FirstText(path).GetText(); }
    /// The same as a player reads it: without its markup, spaces included.
    std::string ReadOf(std::string_view path) const { return FirstText(path).PlainText(); }
    std::string LabelOf(std::string_view path) const { return Need<Button>(path).Label()->GetText(); }
    bool Pressable(std::string_view path) const { return Need<Button>(path).Interactable(); }
    /// It and every parent up to the screen's root are active.
    bool Shown(std::string_view path) const {
        for (const Node* node = &At(path); node; node = node == &root ? nullptr : node->Parent()) {
            if (!node->IsActive()) return false;
        }
        return true;
    }
    /// Its "Selected" mark is showing.
    bool Selected(std::string_view path) const {
        const Node* mark = At(path).Find("Selected");
        return mark && mark->IsActive();
    }

private:
    const Text& FirstText(std::string_view path) const {
        const Text* text = At(path).FirstBelow<Text>();
        if (!text) throw std::runtime_error("no text at: " + std::string(path));
        return *text;
    }

    template <class T>
    T& Need(std::string_view path) const {
        T* found = At(path).Get<T>();
        if (!found) throw std::runtime_error("not the kind of object asked for: " + std::string(path));
        return *found;
    }

    const Node& root;
};

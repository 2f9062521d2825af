#pragma once

#include <map>

#include "game/frontend/layout/layout_editor.h"

namespace game {

class CustomizeButton;

/// A control of the game, or its stand-in on the editor's screen; the two have one name, and so one record.
class ButtonTypes : public LayoutControl {
public:
    Ref<CustomizeButton> cb;
    Ref<UiImage> stands_for;  ///< on a stand-in: the game's control, whose designed place and picture it takes
    EventList EndReload;      ///< after the layout is applied

    /// Notes the designed layout. Only the first call counts.
    void SaveOriginalParameters();
    void ReloadData() override;

private:
    BotonesEditables* find_record() const override;
    void record_added(int index) override;

    bool firstTime_ = true;
};

/// The control layout editor. It also applies the layout at the start of each match.
class CustomizeButton : public LayoutEditor {
public:
    List<Ref<ButtonTypes>> buttonTypes;  ///< the controls that the player plays with

    std::map<std::string, int> buttonDictionary;  ///< the index of each name's first record

    void UpdateQuality();
    void StoreOriginalData();
    void UpdateDictionary(const std::string& key, int index) { buttonDictionary.emplace(key, index); }

private:
    void created() override;
    void enabled() override;
    void update() override;

    List<Ref<LayoutControl>> game_controls() const override { return {buttonTypes.begin(), buttonTypes.end()}; }
    List<Ref<LayoutControl>> all_controls() const;

    Vec2 screen_size_{0};
};

}  // namespace game

#pragma once

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/ui.h"
#include "game/meta/leaderboard/fake_names.h"

namespace game {

/// A row of the list. It shows its content again whenever it is reused.
class FakeLBCellView : public CellView {
public:
    static void Describe(Type<FakeLBCellView>& type);

    void SetData(const FakeLBData& data);
    void SetBGColors(bool isPlayer);
    void ToggleContainer(bool shown) { _container->SetActive(shown); }

private:
    void OnEnable() override { ToggleContainer(true); }

    Ref<SceneObject> _container;
    Ref<Text> _rank;
    Ref<Image> _rankBG;
    Ref<Text> _playerName;
    Ref<Image> _nameBG;
    Color _playerRankBGColor;
    Color _othersRankBGColor;
    Color _playerNameBGColor;
    Color _othersNameBGColor;
};

/// The player's own row, which lies over the list.
class PlayerCellElement : public Component {
public:
    static void Describe(Type<PlayerCellElement>& type);

    void ChangeRank(int rank);
    void ChangeCellSize(float scale, float duration, Action onComplete = {});

private:
    Ref<SceneObject> _container;
    Ref<Text> _rankText;
    int _rank = 0;
};

}  // namespace game

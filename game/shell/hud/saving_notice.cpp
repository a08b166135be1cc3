/*
 * Polls the save service every frame and reacts only when saving goes from working to failing or
 * back. Such a change switches the lasting sign, picks the text for the reason and shows one of
 * two notices, which share a canvas group and fade in and out together with it.
 */
#include "game/shell/hud/saving_notice.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "platform/settings/saved_settings.h"

namespace game {

namespace {

constexpr float FadeTime = 0.25f;

}  // namespace

void SavingNotice::Describe(Type<SavingNotice>& type) {
    type.Required("group", &SavingNotice::group)
        .Required("failing", &SavingNotice::failing)
        .Required("restored", &SavingNotice::restored)
        .Required("sign", &SavingNotice::sign)
        .Required("reason", &SavingNotice::reason)
        .Field("diskFull", &SavingNotice::diskFull)
        .Field("readOnly", &SavingNotice::readOnly)
        .Field("folderGone", &SavingNotice::folderGone)
        .Field("otherTrouble", &SavingNotice::otherTrouble)
        .Field("showSeconds", &SavingNotice::showSeconds);
}

void SavingNotice::OnCreate() {
    group->alpha = 0;
    failing->SetActive(false);
    restored->SetActive(false);
    sign->SetActive(false);
}

void SavingNotice::OnFrame() {
    using platform::SaveTrouble;
    const SaveTrouble trouble = Service<platform::SavedSettings>().Trouble();
    // A different trouble while saving still fails is no news to the player.
    if ((trouble != SaveTrouble::None) == _failing) return;
    // Reached only when the flag disagrees with the present trouble, so flipping it brings the two
    // into line.
    _failing = !_failing;
    sign->SetActive(_failing);
    switch (trouble) {
        // The flag starts as false, so this case is reached only after a failure was noticed; a
        // start without trouble shows nothing.
        case SaveTrouble::None: return Show(restored);
        case SaveTrouble::DiskFull: reason->SetText(diskFull); break;
        case SaveTrouble::ReadOnly: reason->SetText(readOnly); break;
        case SaveTrouble::FolderGone: reason->SetText(folderGone); break;
        case SaveTrouble::Other: reason->SetText(otherTrouble); break;
    }
    Show(failing);
}

void SavingNotice::Show(const Ref<SceneObject>& notice) {
    // Stops both fades of an earlier notice, so that its delayed fade-out does not dim the new
    // one.
    tween::Kill(group);
    failing->SetActive(notice == failing);
    restored->SetActive(notice == restored);
    tween::Fade(group, 1, FadeTime).RealTime();
    // The delay runs from the same moment as the fade-in, hence the added FadeTime: with 6 seconds
    // to show, fading out starts at 6.25 and ends at 6.5.
    tween::Fade(group, 0, FadeTime).Delay(FadeTime + showSeconds).RealTime().OnComplete(this, [notice] {
        notice->SetActive(false);
    });
}

}  // namespace game

// artgen: writes the programmer art and sounds of the resource folder.
//
//   build/tools/artgen/artgen res
//
// Everything is drawn from code (cairo) and synthesised (lame), so the
// output is the same on every run; the files are committed beside this
// program and a test holds them against it. One part per subject (Parts.h),
// each listing the files it writes:
//   sheets.cpp, figures.cpp   the role, fighter and NPC sprite sheets
//   items.cpp                 item icons, the fallback and placeholder
//                             pictures, the item cell art
//   bag.cpp                   the sample items' cell pictures, the closed
//                             grids of the bag and the medkit's use effect
//   mall.cpp                  the mall's and the stores' currency icons,
//                             goods marks and sell-mode pointer
//   itemcells.cpp             the cell pictures of the other rows of the
//                             item, equipment and chip tables
//   levelups.cpp              the level-up effect of the mount and lighter
//                             boards
//   HudArt.cpp, Hud2Art.cpp   the HUD's pictures, the activity hall, the
//                             prompt row, the free-revive counter and the
//                             NPC function board
//   sounds.cpp                the music and the effect sounds
//   recruits.cpp              the role-creation screen
//   fight.cpp, fightclips.cpp the fight's sheets, pictures and clip libraries
//   fieldfights.cpp           the formation halo and the treasure boxes
//   scenes.cpp                the cities, the fields, the city looks, the
//                             jeep, the doors, arrows and the gate map
//   boards.cpp                the result boards' banners and award icons
//   sceneextras.cpp           mounts 2 and 9, resting, level-up, HP digits
//                             and the mode result boards
//   rooms.cpp                 the dungeon rooms, the room scene's arrows
//                             and doors, the scroll pad's buttons
//   launcher.cpp              the launcher's splash pictures
//   talk.cpp                  the dialogue box, the guide arrows and the
//                             dialogue portraits
//   guide.cpp                 the tutorial's drag hints, hand and reward
//   team.cpp                  the generals' portraits and the team board
//   teamrooms.cpp             the team dungeon board's badges, the team room's
//                             start control and team list
//   generals.cpp              the general boards' models and talent icons
//   unlock.cpp                the icons of the next-feature hint
//   tasks.cpp                 the NPC task dialog's strip and the task
//                             effects
//   ranks.cpp                 the military rank insignia
//   asstask.cpp               the assassination board, its cards and a
//                             target's head
//   equipment.cpp             the equipment workshop's board and cell frame
//   taskboard.cpp             the task board and the task tracker's pictures
//   mail.cpp                  the mail board
//   mounts.cpp                the mount board, the mount, weapon and shield
//                             pictures
//   battlefield.cpp           the battlefield board's badges and stage pictures
//   messfight.cpp             the free-for-all sign-up and result boards, the
//                             start countdown holder and its glyph strips
//   worldboss.cpp             the world boss's glyph strips and portraits
//   jackal.cpp                the underground fortress's maps, floor banners
//                             and digits
//   resourcebattle.cpp        the resource battle's glyphs and site pictures
//   junk.cpp                  the junk yard's panel, card sheet and digits
//   crossfire.cpp             the cross-fire panel, turn-end clip and digits
//   lifeisland.cpp            the life island map board
//   poker.cpp                 the card album's board, card sheets and emblems
//   corpsrooms.cpp            the corps battle's rooms and the slow and blind
//                             cross-fire clips
//   chat.cpp                  the chat board
//   social.cpp                the add-friend dialog
//   corpsfight.cpp            the corps battle board and the NPC's corps battle
//                             sign-up and signed-up list boards
//   recharge.cpp              the first-recharge, recharge and offline
//                             experience boards, the award sparkles and
//                             the award cell's frame and digits
//   settings.cpp              the settings and bookmark boards
//   rankings.cpp              the ranking board
//   wonderfulActivity.cpp     the activity center's board, cells and effect
//   exchangeexploit.cpp       the exploit exchange board
//   morvane.cpp               the dialogue event's reward counter
// Pictures are written under the names the resource download gives them
// (".png" as ".p", ".jpg" as ".j").
#include <cstdio>
#include <filesystem>

#include "Parts.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen RES_FOLDER\n");
        return 2;
    }
    const std::filesystem::path res = argv[1];
    using namespace artgen;
    figureSheets(res);
    fightArt(res);
    effectLibraries(res);
    itemArt(res);
    bagArt(res);
    mallArt(res);
    itemCellArt(res);
    hudArt(res);
    hud2Art(res);
    sounds(res);
    createRoleArt(res);
    launcherArt(res);
    drawSceneArt(res);
    resultArt(res);
    drawFieldFightArt(res);
    sceneExtrasArt(res);
    talkArt(res);
    roomArt(res);
    teamRoomArt(res);
    roomMapArt(res);
    guideArt(res);
    teamArt(res);
    generalsArt(res);
    unlockArt(res);
    taskArt(res);
    militaryRankArt(res);
    mapGateArt(res);
    worldMapArt(res);
    assTaskArt(res);
    taskBoardArt(res);
    mailArt(res);
    worldBuffArt(res);
    equipmentArt(res);
    zippoArt(res);
    technologyArt(res);
    grenadeArt(res);
    pubArt(res);
    forceValueArt(res);
    mountArt(res);
    levelUpArt(res);
    battlefieldArt(res);
    equipForgeArt(res);
    messFightArt(res);
    worldBossArt(res);
    arenaArt(res);
    jackalArt(res);
    resourceBattleArt(res);
    junkArt(res);
    crossFireArt(res);
    killActionArt(res);
    lifeIslandArt(res);
    pokerArt(res);
    corpsRoomArt(res);
    noticesArt(res);
    chatArt(res);
    socialArt(res);
    rechargeArt(res);
    settingsArt(res);
    vipArt(res);
    rankingArt(res);
    corpsArt(res);
    welfareArt(res);
    wonderfulActivityArt(res);
    exchangeExploitArt(res);
    morvaneArt(res);
    corpsFightArt(res);
    corpsBaseArt(res);
    return 0;
}

#pragma once
// The parts of the art generator, one writer per subject, each writing its
// files below the resource folder `res` (artgen.cpp runs them all).
#include <filesystem>
#include <string>

namespace artgen {

// sheets.cpp: the role, fighter and NPC sprite sheets.
void figureSheets(const std::filesystem::path& res);
// items.cpp: the item icons, the fallback and placeholder pictures and the
// item cell art.
void itemArt(const std::filesystem::path& res);
// bag.cpp: the sample items' pictures in the item cells, the closed grids
// of "backpackSwf" and the medkit's use effect.
void bagArt(const std::filesystem::path& res);
// mall.cpp: the currency icons, the goods marks and the sell-mode pointer
// of the mall and store boards (skins/backpack/).
void mallArt(const std::filesystem::path& res);
// itemcells.cpp: the item cell pictures of the item, equipment and chip
// rows the sample bag does not hold.
void itemCellArt(const std::filesystem::path& res);
// levelups.cpp: the level-up effect clip of the mount and lighter boards.
void levelUpArt(const std::filesystem::path& res);
// HudArt.cpp: the HUD's pictures (skin library "mainUISwf").
void hudArt(const std::filesystem::path& res);
// Hud2Art.cpp: the activity hall, the prompt row, the free-revive counter
// (skins/mainUISwf/) and the NPC function board (skins/npcBoardSwf/).
void hud2Art(const std::filesystem::path& res);
// sounds.cpp: the music and the effect sounds.
void sounds(const std::filesystem::path& res);
// recruits.cpp: the role-creation screen's recruits, backdrop and buttons.
void createRoleArt(const std::filesystem::path& res);
// fight.cpp: the fight's action effects, backgrounds, statues, digit
// strips, badges and floating words.
void fightArt(const std::filesystem::path& res);
// fightclips.cpp: the fight's clip libraries (grenades, buffs, hurts, the
// mount shields and the lighter flame).
void effectLibraries(const std::filesystem::path& res);
// fieldfights.cpp: the halo library and the seventeen treasure box libraries.
void drawFieldFightArt(const std::filesystem::path& res);
// scenes.cpp: the walkable scenes' pictures and the city looks.
void drawSceneArt(const std::filesystem::path& res);
// boards.cpp: the result boards' banners and award icons, the arena caption.
void resultArt(const std::filesystem::path& res);
// sceneextras.cpp: mounts 2 and 9, the resting counter's and the level-up
// art, the HP digits and the mode result boards' pictures.
void sceneExtrasArt(const std::filesystem::path& res);
// rooms.cpp: the dungeon rooms' pictures, the room scene's arrows and
// doors, and the scroll pad's buttons.
void roomArt(const std::filesystem::path& res);
// teamrooms.cpp: the team board's room badges and the team room's panels.
void teamRoomArt(const std::filesystem::path& res);
// roommaps.cpp: the room maps, the countdown digits and the room flag.
void roomMapArt(const std::filesystem::path& res);
// launcher.cpp: the launcher's two splash pictures.
void launcherArt(const std::filesystem::path& res);
// talk.cpp: the dialogue box's strip and marker, the guide arrows and the
// dialogue portraits.
void talkArt(const std::filesystem::path& res);
// guide.cpp: the tutorial's drag hint arrows, hand pointer and reward button.
void guideArt(const std::filesystem::path& res);
// unlock.cpp: the icons of the features the next-feature hint names
// (assets/image/map/icon/) and the pictures of the feature-unlock board
// (assets/image/openSystem/).
void unlockArt(const std::filesystem::path& res);
// team.cpp: the sample generals' portraits and the team board's plates
// (skins/hometownSwf/).
void teamArt(const std::filesystem::path& res);

// generals.cpp: the general boards' models and the talent icons.
void generalsArt(const std::filesystem::path& res);

// tasks.cpp: the NPC task dialog's strip (skins/npcBoardSwf/) and the
// accept and hand-in effect libraries (assets/swf/effect/).
void taskArt(const std::filesystem::path& res);

// ranks.cpp: the military rank insignia (assets/image/military/).
void militaryRankArt(const std::filesystem::path& res);

// mapgate.cpp: the gate map's digits, note badges, sweep button and reward
// chest (skins/mapGate/) and the chest's glow (skins/mapiconeffect/).
void mapGateArt(const std::filesystem::path& res);
// worldmap.cpp: the commander's walking figure on the world map
// (assets/swf/worldmap/s_101).
void worldMapArt(const std::filesystem::path& res);

// asstask.cpp: the assassination board's library (skins/assTaskSwf.xml with
// its pictures) and a target's head (assets/image/asstask/).
void assTaskArt(const std::filesystem::path& res);

// taskboard.cpp: the task board's library (skins/taskBoardSwf.xml with its
// pictures) and the task tracker's pictures (skins/mainUISwf/task_*.p).
void taskBoardArt(const std::filesystem::path& res);

// mail.cpp: the mail board's library (skins/emailSwf.xml with its
// pictures): the read view, the write view and the tick box looks.
void mailArt(const std::filesystem::path& res);

// social.cpp: the add-friend dialog's library (skins/socialSwf.xml).
void socialArt(const std::filesystem::path& res);

// corps.cpp: the corps boards' library (skins/corpsSwf.xml): the corps
// board with its list and applications pages, their rows and the create
// dialog.
void corpsArt(const std::filesystem::path& res);

// wonderfulActivity.cpp: the activity center's board, pages, cells, digits
// and claim effect (skins/wonderfulActivitySwf.xml, the effect "hasaward").
void wonderfulActivityArt(const std::filesystem::path& res);
// exchangeexploit.cpp: the exploit exchange board (skins/exchangeexploitSwf.xml).
void exchangeExploitArt(const std::filesystem::path& res);
// morvane.cpp: the dialogue event's reward counter (skins/morvaneSwf.xml).
void morvaneArt(const std::filesystem::path& res);

// welfare.cpp: the welfare window's library (skins/loginGiftSwf.xml with its
// digit strip): the window, its pages and the rows of its lists.
void welfareArt(const std::filesystem::path& res);

// corpsfight.cpp: the corps battle lobby's libraries
// (skins/corpsFightListSwf.xml: the bracket board and the signed-up tip's
// row; skins/armyFightSignSwf.xml: the NPC's sign-up and signed-up list
// boards).
void corpsFightArt(const std::filesystem::path& res);

// corpsbase.cpp: the corps base library "corpsBaseSwf", its statues and the
// corps activity tiles.
void corpsBaseArt(const std::filesystem::path& res);

// worldbuff.cpp: the world buff pictures (assets/image/item/50x.j).
void worldBuffArt(const std::filesystem::path& res);
// zippo.cpp: the zippo board's library (skins/zippoSwf.xml: its pages, digit
// strips and fire sources), the lighters' pictures and the scene blood gauge
// (skins/bloodSwf.xml).
void zippoArt(const std::filesystem::path& res);

// technology.cpp: the technology board's library (skins/technologySwf.xml
// with its pictures: the power digits, the scientist, the icons).
void technologyArt(const std::filesystem::path& res);

// grenade.cpp: the grenade workshop's library (skins/grenadeSwf.xml with its
// two digit strips).
void grenadeArt(const std::filesystem::path& res);

// pub.cpp: the tavern's library (skins/pubSwf.xml: the board and the girl).
void pubArt(const std::filesystem::path& res);

// equipment.cpp: the equipment workshop's library (skins/equipmentSwf.xml):
// the board with its selection panel and four tab pages, and the cell frame.
void equipmentArt(const std::filesystem::path& res);

// mounts.cpp: the mount board's library (skins/mountsSwf.xml with its
// pictures) and the mount, weapon and shield pictures
// (assets/image/mount/).
void mountArt(const std::filesystem::path& res);

// battlefield.cpp: the battlefield board's badges (skins/battlefieldSwf/) and
// the battlefield stages' pictures (assets/image/battlefield/).
void battlefieldArt(const std::filesystem::path& res);

// equipforge.cpp: the forging board's library (skins/equipSwf.xml) and the
// workshop's glyph strips, whose picture classes equipment.cpp lists.
void equipForgeArt(const std::filesystem::path& res);
std::string equipmentGlyphClasses();

// messfight.cpp: the free-for-all library (skins/messfightswf.xml with its
// pictures): the sign-up board, the result board, the start countdown
// holder and the two glyph strips.
void messFightArt(const std::filesystem::path& res);

// recharge.cpp: the first-recharge, recharge and offline-experience boards'
// libraries, the award row's sparkles and the award cell's frame and digits.
void rechargeArt(const std::filesystem::path& res);

// settings.cpp: the settings and bookmark boards' libraries.
void settingsArt(const std::filesystem::path& res);
// vip.cpp: the VIP, VIP-trial, already-VIP and become-VIP boards (skins/vipSwf.xml,
// skins/vipexperienceSwf.xml, skins/turnIntoVipSwf.xml).
void vipArt(const std::filesystem::path& res);

// worldboss.cpp: the world boss's glyph strips and boss portraits
// (skins/worldBossUiSwf/).
void worldBossArt(const std::filesystem::path& res);
// jackal.cpp: the underground fortress's maps, floor banners and digits.
void jackalArt(const std::filesystem::path& res);

// arena.cpp: the arena board's background halves and the streak king's
// crown (skins/challengeswf/).
void arenaArt(const std::filesystem::path& res);
// junk.cpp: the junk yard's panel library (skins/junkSwf.xml with its card
// sheet, pool digits and gold bar).
void junkArt(const std::filesystem::path& res);
// crossfire.cpp: the cross-fire panel library (skins/crossfireSwf.xml with
// its turn-end clip and digits), the trap items with the slow and blind
// marks (assets/swf/crossfire/).
void crossFireArt(const std::filesystem::path& res);

// resourcebattle.cpp: the resource battle's countdown glyphs
// (skins/resourceBattleSwf/) and site pictures (assets/image/resourcebattle/).
void resourceBattleArt(const std::filesystem::path& res);
// lifeisland.cpp: the life island map board (skins/lifeislandswf.xml).
void lifeIslandArt(const std::filesystem::path& res);
// poker.cpp: the card album's library (skins/pokerSwf.xml), its card sheets
// and suit emblems.
void pokerArt(const std::filesystem::path& res);

// killaction.cpp: the kill action's library (skins/killActionSwf.xml), its
// tip glyphs and the boss heads (assets/image/bosshead/).
void killActionArt(const std::filesystem::path& res);

// corpsrooms.cpp: the corps battle's waiting room and field pictures
// (assets/image/fieldscene/).
void corpsRoomArt(const std::filesystem::path& res);

// notices.cpp: the announcement banner's library (skins/publicNotificationSwf.xml
// with its strip and close button).
void noticesArt(const std::filesystem::path& res);
// chat.cpp: the chat board (skin library "chatMobileSwf").
void chatArt(const std::filesystem::path& res);
// rankings.cpp: the ranking board (skins/rankSwf.xml with its medals and
// corps badges).
void rankingArt(const std::filesystem::path& res);

// forcevalue.cpp: the combat power board (skin library "forceValueSwf").
void forceValueArt(const std::filesystem::path& res);

}  // namespace artgen

#pragma once
// The technology board ("TechnologyMediator", GameConst::TECHNOLOGY_CONST,
// skin "TechnologySkin" of "technologySwf", full-screen frame, title client
// text 700): tab 0 the energy transform (skin child "energyTransformSkin",
// EnergyTransformMediator, built with the board), tab 1 the gene transform
// ("genTransformSkin", GenTransformMediator, built at its first
// selection). The tab bar (727, 728) reports its first selection, so the
// energy tab is drawn and the help text is 741 before the first showing;
// tab 1 sets help 742.
//
// Choosing tab 0 redraws the energy tab and stops the gene tab's injection
// once that tab is built; choosing tab 1 builds the gene tab the first time
// and redraws it. "TECHNOLOGY_TABBAR_SELECTEDINDEX" selects a tab (the one
// selected already changes nothing); later showings keep the tab chosen
// last. Before the first showing only, the tab buttons show by open index 7
// and 37 and are laid out; afterwards the open-state pass keeps them (rows
// 11 and 48 of the open table). Leaving the stage disposes the gene tab,
// then the energy tab.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"

class TechnologyMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "TechnologyMediator";
    static constexpr uint32_t TEXT_TITLE = 700, TEXT_ENERGY = 727, TEXT_GENE = 728, HELP_ENERGY = 741, HELP_GENE = 742;
    static constexpr const char* ENERGY_SKIN = "energyTransformSkin";
    static constexpr const char* GENE_SKIN = "genTransformSkin";

    explicit TechnologyMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~TechnologyMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;
    void tabBarSelectHandler(rt::Event& e) override;

    // The tab last chosen (-1 before the board is built).
    int tab() const { return tab_; }
    const std::shared_ptr<rt::DisplayObject>& energyView() const { return energyView_; }
    const std::shared_ptr<rt::DisplayObject>& geneView() const { return geneView_; }

protected:
    void initBoardUI() override;
    void initBeforeShow() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void choose(int index);
    std::shared_ptr<rt::DisplayObject> energyView_, geneView_;
    int tab_ = -1;
};

#pragma once
// What the capacity replies ask of the gene tab of the technology board,
// the mediator registered as "GenTransformMediator": whether it has a view
// (it has none until the board first shows the tab), its redraw from
// PotentialProxy, and the success sequence of an injection. The tab
// implements it; the replies find it by this name and call nothing while
// no registered mediator implements it or it has no view.
class GeneTab {
public:
    static constexpr const char* NAME = "GenTransformMediator";

    virtual ~GeneTab() = default;
    virtual bool hasView() const = 0;
    virtual void update() = 0;
    virtual void success() = 0;
};

#pragma once
// What the records take from the configuration tables while they fill
// themselves: the item inside an equipment hole, a general's template with
// its class and skill, an intelligence book, a class name, the name of a
// mount or a zippo. The readers of
// xmlUtils/ build records from their rows, so the records cannot include
// them; each reader defines its functions here, and each does exactly what
// the reader's operation named beside it does.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class GeneralVO;
class IntelligenceVO;
class ItemVo;
class SkillVO;
class VocationVO;

namespace Catalogues {

// ItemXmlUtil::createItemById (with its notice of a missing id).
std::shared_ptr<ItemVo> createItem(int32_t configId, int32_t kind);
// GeneralXmlUtild::createGeneralById.
std::shared_ptr<GeneralVO> createGeneral(uint32_t templateId);
// VocationXmlUtild::createVocationById and getProfessionById.
std::shared_ptr<VocationVO> createVocation(uint32_t id);
std::optional<std::string> professionName(uint32_t id);
// SkillXmlUtild::createSkillById.
std::shared_ptr<SkillVO> createSkill(uint32_t id);
// SenceNpcXmlUtild::getNpcName: "" for an id the table lacks.
std::string npcName(int32_t npcId);
// IntelligenceXmlUtild::getIntelligenceById.
std::shared_ptr<IntelligenceVO> createIntelligence(int32_t id);
// MountXmlUtild::getNameById (with its notice of a missing id).
std::string mountName(int32_t id);
// ZippoUtild::getNameById.
std::string zippoName(int32_t id);

}  // namespace Catalogues

// The XML and JSON helpers: any text as XML (then walked and built into a
// loader list, as the asset queue reads one) and as JSON (then written out
// again).
#include "FuzzTarget.h"
#include "rt/assets/AssetQueue.h"
#include "rt/codec/Parse.h"

FUZZ_TARGET(xml_json) {
    fuzz::Quiet quiet;
    const std::string text = fuzz::text(data, size);
    if (auto doc = rt::parseXml(text, "fuzz.xml")) {
        rt::xmlDepth(*doc, 1000);
        auto& q = rt::AssetQueue::get();
        q.buildFromList(doc->document_element(), "fuzzList");
        q.reset();
    }
    if (auto json = rt::parseJson(text, "fuzz.json"))
        json->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}

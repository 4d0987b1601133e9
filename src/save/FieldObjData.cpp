#include "save/FieldObjData.h"

#include "data/MainData.h"
#include "save/JsonText.h"

namespace {

constexpr int kTypeDust = 1;
constexpr int kTypeEnemy = 2;
constexpr int kTypeSubEnemy = 3;
constexpr int kTypeFamilyChara = 4;

}  // namespace

void FieldObjData::appendSerialized(std::string& out) const {
    out.push_back('{');
    JsonText::appendMember(out, "id", id);
    out.push_back(',');
    JsonText::appendMember(out, "gameObjType", gameObject->gameObjType);
    out.push_back(',');
    JsonText::appendMember(out, "gameObjId", gameObject->serialId);
    out.push_back(',');
    JsonText::appendMember(out, "deleteFlg", deleteFlg ? "1" : "0");
    out.push_back(',');
    JsonText::appendMember(out, "posx", posx);
    out.push_back(',');
    JsonText::appendMember(out, "posy", posy);
    out.push_back(',');
    JsonText::appendMember(out, "dispCountMax", dispCountMax);
    out.push_back(',');
    JsonText::appendMember(out, "objLevel", objLevel);
    out.push_back('}');
}

void FieldObjData::initFromJsonData(const picojson::object& object, const MainData* mainData) {
    int type = 0;
    std::string masterId;
    for (const auto& [key, value] : object) {
        if (!value.is<std::string>()) continue;
        const std::string& text = value.get<std::string>();
        if (key == "id") {
            id = JsonText::toInt(text);
        } else if (key == "gameObjType") {
            type = JsonText::toInt(text);
        } else if (key == "gameObjId") {
            masterId = text;
        } else if (key == "deleteFlg") {
            deleteFlg = JsonText::toInt(text) != 0;
        } else if (key == "posx") {
            posx = JsonText::toInt(text);
        } else if (key == "posy") {
            posy = JsonText::toInt(text);
        } else if (key == "dispCountMax") {
            dispCountMax = JsonText::toInt(text);
        } else if (key == "objLevel") {
            objLevel = JsonText::toInt(text);
        }
    }

    if (type == kTypeDust) {
        if (GameDustData* dust = mainData->getGameDustDataBySerialId(masterId)) {
            gameObject = dust;
            iconImages = dust->iconImages;
            iconFrameDurations = dust->iconFrameDurations;
        }
    } else if (type == kTypeEnemy || type == kTypeSubEnemy) {
        if (EnemyData* enemy = mainData->getEnemyDataBySerialId(masterId)) {
            gameObject = enemy;
            iconImages = enemy->iconImages;
            iconFrameDurations = enemy->iconFrameDurations;
        }
    } else if (type == kTypeFamilyChara) {
        if (FamilyCharaData* chara = mainData->getFamilyCharaDataBySerialId(masterId)) {
            gameObject = chara;
            iconImages = {"system/field_human_icon01.png"};
            iconFrameDurations = {100};
        }
    }
}

void FieldObjData::copyFrom(const FieldObjData& other) {
    iconImages = other.iconImages;
    iconFrameDurations = other.iconFrameDurations;
    posx = other.posx;
    posy = other.posy;
    dispCountMax = other.dispCountMax;
    objLevel = other.objLevel;
    id = other.id;
    gameObject = other.gameObject;
}

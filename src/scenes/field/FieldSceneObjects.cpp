// The field scene's objects: which kind a new one is, where it stands, and its removal.
#include <algorithm>
#include <memory>

#include "app/GameApp.h"
#include "data/AppSysUtil.h"
#include "data/MainData.h"
#include "engine/core/RandomSource.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEnemyChooser.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldScene.h"

namespace {

// Keeps stageData->Objs, the list of what stands on the field, and draws what is added to it. For
// each new object putNewFieldObject picks a kind, fetches a master record, finds a free grid cell,
// has the icon made and appends the object. Dust comes from dustList, so initDustList must have
// run before dust can appear. The list holds raw pointers that it owns: an object is released into
// it when added and deleted when removeFieldObj takes it out.
constexpr int kDustTypeFragment = 8;
constexpr int kVisitorLifetimeSteps = 100;

constexpr int kGridColumns = 9;
// Column x is 80 + 62 * column, so the middle column lies at 328 and the one to its right at 390,
// the two values written out in setFieldObjPosition.
constexpr int kMiddleColumn = 4;
constexpr int kColumnStep = 62;
constexpr int kFirstColumnX = 80;

uint32_t randomNumber() {
    return engine::RandomSource::getInstance().next();
}

SaveData& save() {
    return *GameApp::getInstance()->saveData;
}
MainData& master() {
    return *GameApp::getInstance()->mainData;
}

// An object without a master record gives 0, which equals none of the kObjType values.
int objectType(const FieldObjData* object) {
    return object->gameObject != nullptr ? object->gameObject->gameObjType : 0;
}

}  // namespace

void FieldScene::initDustList() {
    dustList.clear();
    const SaveData& player = save();
    for (GameDustData* dust : master().dusts) {
        if (dust->dustType == kDustTypeFragment) {
            // A fragment shows up only while the weapon it belongs to is being collected.
            const UsableItem* owned = player.getUsableItem(dust->serialId);
            if (owned == nullptr || owned->count <= 0) continue;
        }
        // Each piece is listed as often as its weight, so an even draw over the list becomes a
        // weighted one: weights 3 and 1 make four entries, and the first piece comes up three
        // times in four. A weight of zero or less keeps a piece out.
        dustList.insert(dustList.end(), std::max(dust->appearWeight, 0), dust);
    }
}

GameDustData* FieldScene::getGameDustData() {
    // Also keeps the remainder below from dividing by zero.
    if (dustList.empty()) return nullptr;
    return dustList[randomNumber() % dustList.size()];
}

FamilyCharaData* FieldScene::getFamilyCharaData() {
    const std::vector<FamilyCharaData*>& charas = master().familyCharas;
    if (charas.empty()) return nullptr;
    return charas[randomNumber() % charas.size()];
}

EnemyData* FieldScene::getNextEnemyData(const std::string& id) {
    return FieldEnemyChooser::getNextEnemyData(id, stageData);
}

EnemyData* FieldScene::getNextSubEnemyData(const std::string& id) {
    return FieldEnemyChooser::getNextSubEnemyData(id);
}

// The result means 0 enemy, 1 or 2 family, 3 sub enemy, and 4 to 9 dust. Mode 1 forces family and
// mode 2 an enemy. In other modes the last free place asks for an enemy, so a field without one
// gets its chance before it is full.
int FieldScene::drawObjectKind(int mode, int objectCount) {
    if (mode == 1) return 2;
    if (mode == 2) return 0;
    return objectCount == kMaxFieldObjects - 1 ? 0 : static_cast<int>(randomNumber() % 10);
}

void FieldScene::putNewFieldObject(int count, int mode, const std::string& enemyId) {
    if (stageData == nullptr) return;
    // The list is examined anew on each pass, so objects added by earlier passes count. With mode
    // 2, a count of 3 and an empty field, the first pass adds an enemy and the next two fall
    // through to dust, since only one enemy may stand at a time.
    for (int i = 0; i < count; ++i) {
        std::vector<FieldObjData*>& objects = stageData->Objs;
        const int objectCount = static_cast<int>(objects.size());
        if (objectCount >= kMaxFieldObjects) return;
        const int kind = drawObjectKind(mode, objectCount);
        bool hasEnemy = false, hasSubEnemy = false, hasFamily = false;
        for (const FieldObjData* object : objects) {
            const int type = objectType(object);
            hasEnemy |= type == kObjTypeEnemy;
            hasSubEnemy |= type == kObjTypeSubEnemy;
            hasFamily |= type == kObjTypeFamily;
        }

        auto object = std::make_unique<FieldObjData>();
        if ((kind == 0 && !hasEnemy) || (kind == 3 && !hasSubEnemy)) {
            EnemyData* enemy = kind == 0 ? getNextEnemyData(enemyId) : getNextSubEnemyData(enemyId);
            // A missing record costs just this pass, and the unique_ptr frees the unused object;
            // fewer than count objects may therefore be added.
            if (enemy == nullptr) continue;
            object->gameObject = enemy;
            object->iconImages = enemy->iconImages;
            object->iconFrameDurations = enemy->iconFrameDurations;
            object->dispCountMax = kVisitorLifetimeSteps;
            object->objLevel = AppSysUtil::getEnemyLvByCondition(enemy);
        } else if ((kind == 1 || kind == 2) && !hasFamily) {
            FamilyCharaData* chara = getFamilyCharaData();
            if (chara == nullptr) continue;
            object->gameObject = chara;
            object->iconImages = {"system/field_human_icon01.png"};
            object->iconFrameDurations = {100};
            object->dispCountMax = kVisitorLifetimeSteps;
        } else {
            GameDustData* dust = getGameDustData();
            if (dust == nullptr) continue;
            object->gameObject = dust;
            object->iconImages = dust->iconImages;
            object->iconFrameDurations = dust->iconFrameDurations;
            object->dispCountMax = FieldObjData::kNeverLeaves;
        }
        object->id = stageData->getFieldObjNextSeqNo();
        // The cell is chosen before the icon is made, so createFieldObjIcon receives an object
        // that already has its place.
        setFieldObjPosition(object.get());
        getMainLayer()->createFieldObjIcon(object.get());
        objects.push_back(object.release());
    }
}

void FieldScene::putStoryFieldObjects(int count, int mode, const std::string& enemyId) {
    if (stageData == nullptr) return;
    // New objects are appended at the end, so those from this index on are exactly the ones added
    // by the call; on a full field there are none.
    const size_t before = stageData->Objs.size();
    putNewFieldObject(count, mode, enemyId);
    // The story has just pointed at them: however slowly its last lines and the how-to page
    // are read, they wait on the field until the player meets them.
    for (size_t i = before; i < stageData->Objs.size(); ++i) {
        stageData->Objs[i]->dispCountMax = FieldObjData::kNeverLeaves;
    }
}

void FieldScene::setFieldObjPosition(FieldObjData* object) {
    // Only the tall screen has room for the tall grid's upper rows below the header.
    const bool shortScreen = master().screenKind != 1;
    const int rowStep = shortScreen ? 55 : 64;
    const int baseY = shortScreen ? 150 : 270;
    // Draws until a cell is free. There are 77 different cells: nine rows in eight columns, plus
    // five in the middle one. The number of other objects must stay below that or the loop does
    // not end. stageData must be set.
    for (;;) {
        const int column = static_cast<int>(randomNumber() % kGridColumns);
        if (column == kMiddleColumn) {
            // The centre figure stands in the middle column's upper rows; they move one right.
            const int row = static_cast<int>(randomNumber() & 7);
            // Row 6 on the tall screen gives x 390 and y 6 * 64 + 270 = 654, which is also row 6
            // of the next column; the test below catches such a double.
            object->posx = row > 4 ? 390 : 328;
            object->posy = row * rowStep + baseY;
        } else {
            object->posx = column * kColumnStep + kFirstColumnX;
            object->posy = static_cast<int>(randomNumber() % kGridColumns) * rowStep + baseY;
        }
        const bool taken = std::any_of(stageData->Objs.begin(), stageData->Objs.end(),
                                       [object](const FieldObjData* other) {
                                           // Skipping the object itself lets one that is already
                                           // listed be placed again without clashing with its own
                                           // old cell.
                                           return other != object && other->posx == object->posx &&
                                                  other->posy == object->posy;
                                       });
        if (!taken) return;
    }
}

void FieldScene::removeFieldObj(FieldObjData* object) {
    if (stageData == nullptr) return;
    std::vector<FieldObjData*>& objects = stageData->Objs;
    // The search compares addresses only, so a pointer that is not listed, or was removed before,
    // is neither read nor deleted.
    auto listed = std::find(objects.begin(), objects.end(), object);
    if (listed == objects.end()) return;
    objects.erase(listed);
    delete object;
}

void FieldScene::removeFieldAllObjs() {
    // Icons point to their objects through getObjData, so they go before the records do.
    getMainLayer()->removeAllFieldObjIcons();
    if (stageData != nullptr) stageData->clearFieldObjList();
}

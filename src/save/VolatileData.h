#pragma once

// What the server exchange has already sent in this launch; lives only as long as the process.
class VolatileData {
  public:
    virtual ~VolatileData() = default;

    virtual bool getGameStatusSend() const { return gameStatusSend_; }
    virtual void setGameStatusSend(bool sent) { gameStatusSend_ = sent; }
    virtual bool getAppVerChecked() const { return appVerChecked_; }
    virtual void setAppVerChecked(bool checked) { appVerChecked_ = checked; }
    virtual bool getDecoGetSend() const { return decoGetSend_; }
    virtual void setDecoGetSend(bool sent) { decoGetSend_ = sent; }

    // Back from the background: everything is sent again at the next field entry.
    void clear();

  private:
    bool gameStatusSend_ = false;
    bool appVerChecked_ = false;
    bool decoGetSend_ = false;
};

// Raises a flag for the length of a scope, as the loads windows' rating steps do around a pump
// change. On the way out the flag is cleared, not restored: a nested step clears it as well.
#pragma once

class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

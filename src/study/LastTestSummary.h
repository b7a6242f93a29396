#pragma once
// The last test's summary as the settings row keeps it, put back into the study
// window's counters (the test report and resuming the last test read it).

class frmMain;

namespace data {
class Settings;
}

namespace study {

void ShowLastTestSummary(frmMain& w, const data::Settings& settings);

}  // namespace study

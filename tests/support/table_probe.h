// What the tests read of a table view beyond what the game asks of it: a
// view that counts the repaints its batches ask for and records the pictures
// its build opens, and the picture composed afresh from the set shown.
#pragma once

#include <QImage>
#include <QRegion>

#include <string>
#include <vector>

#include "ui/table/table_view.h"

namespace tandora::testing {

class ProbedTableView : public TableView {
public:
    using TableView::TableView;

    void BuildScene(const std::string& exeFolder) override {
        opened_.clear();
        TableView::BuildScene(exeFolder);
    }

    // Repaints asked for: one per closed outermost batch.
    int RepaintRequests() const { return repaintRequests_; }
    // The picture area the last batch recomposed and asked to repaint.
    const QRegion& LastRepaintRegion() const { return lastRepaint_; }
    // Full paths of the pictures the last build opened (or tried to), in order.
    const std::vector<std::string>& OpenedFiles() const { return opened_; }

protected:
    void BatchClosed(const QRegion& recomposed) override {
        TableView::BatchClosed(recomposed);
        ++repaintRequests_;
        lastRepaint_ = recomposed;
    }
    void PictureOpening(const std::string& path) const override { opened_.push_back(path); }

private:
    int repaintRequests_ = 0;
    QRegion lastRepaint_;
    mutable std::vector<std::string> opened_;
};

// The whole picture composed afresh from the background and every shown
// layer of the set shown (at 1x, what the frame must hold).
inline QImage ComposedAfresh(const TableView& view) {
    QImage image = view.ComposeWithout(-1, TableView::PictureRect());
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace tandora::testing

// The layered table picture: a fixed 640 x 600 background with 314 layers on
// top, each showing a copy of a sprite in a rectangle. Pointer positions are
// picture pixels. Changes come in batches; one batch asks for one repaint.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ports.h"

namespace tandora {

class TableView : public QWidget, public Scene {
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);

    // Scene. Layer operations before a successful build do nothing.
    void BuildScene(const std::string& exeFolder) override;
    void BeginSceneUpdate() override;
    void EndSceneUpdate() override;
    void SetLayerSprite(int layer, int sprite) override;
    void SetLayerVisible(int layer, bool shown) override;
    void SetLayerRect(int layer, RectF rect) override;

    // The highest layer whose rectangle holds the point, shown or hidden.
    std::optional<int> LayerAt(int x, int y) const;

    bool SceneBuilt() const;

signals:
    // Every pointer move over the view, and outside it while the left button
    // is held after a press inside.
    void MouseMoved(int x, int y);
    // Every release; layer is the one the press-capture rule reports.
    void MouseReleased(Qt::MouseButton button, int x, int y, std::optional<int> layer);
};

}  // namespace tandora

#pragma once
// The announcements window for the logged-in user. No source of announcements
// exists, so HayAnuncios always answers no and the window is never shown.

#include <QDateTime>

#include "ui/Ventana.h"

class QFrame;
class QLabel;

class frmZolmAnunciosUsuarios : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QDateTime Fecha MEMBER Fecha)
public:
    explicit frmZolmAnunciosUsuarios(QWidget* padre = nullptr);

    QString Empresa;
    QString Usuario;
    QDateTime Fecha;
    Q_INVOKABLE bool HayAnuncios() const { return false; }
    // Fills the desktop's work area from its top left corner, SSPanel1 over the whole window.
    void Maximizar();

    QLabel* pnSpecials;
    QFrame* SSPanel1;
    QFrame* SSPanel2;

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
};

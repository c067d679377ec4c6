#pragma once
// The announcements window for the logged-in user. No source of announcements
// exists, so HayAnuncios always answers no and the window is never shown.

#include <QDateTime>
#include <QDialog>

class QFrame;
class QLabel;

class frmZolmAnunciosUsuarios : public QDialog {
    Q_OBJECT
public:
    explicit frmZolmAnunciosUsuarios(QWidget* padre = nullptr);

    QString Empresa;
    QString Usuario;
    QDateTime Fecha;
    bool HayAnuncios() const { return false; }

    QLabel* pnSpecials;
    QFrame* SSPanel1;
    QFrame* SSPanel2;
};

namespace FuncionesVarias {
// Shows the user's announcements, when there are any.
void MostrarAnuncios(const QString& empresa, const QString& usuario, const QDateTime& fecha);
}

#pragma once
// A read-only grid with search and sorting showing the result of a procedure
// call (captioned "Ayuda" unless the caller gives a title). One shared
// instance; it unloads itself when closed.

#include <QDialog>
#include <memory>

#include "clsGrilla.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmGrillaAyuda : public QDialog {
    Q_OBJECT
public:
    explicit frmGrillaAyuda(QWidget* padre = nullptr);
    ~frmGrillaAyuda() override;

    static frmGrillaAyuda* Instancia();
    static bool Cargada();

    QString StringSql;
    QString TituloForm;

    vaSpread* grdAyuda;
    QLabel* lblContenedorBusqueda;
    QLabel* lblBusqueda;
    QPushButton* cmdVolver;
    QPushButton* cmdMostrarAyuda;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void Cargar();

    std::unique_ptr<clsGrilla> m_busqueda;
    bool m_cargado = false;
};

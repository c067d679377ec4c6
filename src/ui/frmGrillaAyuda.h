#pragma once
// A read-only grid with search and sorting showing the result of a procedure
// call (captioned "Ayuda" unless the caller gives a title). One shared
// instance; it unloads itself when closed.

#include <memory>
#include <optional>

#include "Ventana.h"
#include "app/Llamada.h"
#include "clsGrilla.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmGrillaAyuda : public Ventana {
    Q_OBJECT
public:
    explicit frmGrillaAyuda(QWidget* padre = nullptr);
    ~frmGrillaAyuda() override;

    std::optional<Sentencia> StringSql;
    QString TituloForm;

    vaSpread* grdAyuda;
    QLabel* lblContenedorBusqueda;
    QLabel* lblBusqueda;
    QPushButton* cmdVolver;
    QPushButton* cmdMostrarAyuda;

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<clsGrilla> m_busqueda;
};

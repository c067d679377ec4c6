#pragma once
// "Cambios realizados": the audited changes of one record, from its history
// procedure; the field detail of the chosen change opens from it.

#include <optional>

#include "Ventana.h"
#include "app/Llamada.h"

class QFrame;
class QPushButton;
class vaSpread;

class frmAuditoriasCambios : public Ventana {
    Q_OBJECT
public:
    explicit frmAuditoriasCambios(QWidget* padre = nullptr);

    std::optional<Llamada> SQLHistoricos;  // the call of the record's history procedure
    QString NombreTabla;    // handed on to the detail

    vaSpread* grdCambios;
    QFrame* fraBotones;
    QPushButton* cmdConsultarDetalle;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void ConsultarDetalle();
};

// "Detalle de Cambios Realizados": the fields one audited change modified.
class frmAuditoriasCambiosDetalle : public Ventana {
    Q_OBJECT
public:
    explicit frmAuditoriasCambiosDetalle(QWidget* padre = nullptr);

    QString Tabla;
    QString AuditId;  // as the change list shows it

    vaSpread* grdCambios;
    QFrame* fraBotones;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;
};

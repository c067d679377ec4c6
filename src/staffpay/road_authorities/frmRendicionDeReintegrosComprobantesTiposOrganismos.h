#pragma once
// "Tipos de Comprobantes - Organismos Viales": the road authorities a
// receipt type is tied to, ticked and unticked, each change coloured, and
// the whole ticked set stored in one batch.

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmRendicionDeReintegrosComprobantesTiposOrganismos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString ComprobanteId MEMBER ComprobanteId)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
public:
    explicit frmRendicionDeReintegrosComprobantesTiposOrganismos(QWidget* padre = nullptr);

    QString Empresa, ComprobanteId, Descripcion, Codigo;

    vaSpread* grdOrganismos;
    QLabel *lblCodigo, *lblDescripcion;
    QPushButton *cmdAceptar, *cmdCancelar;

    // A click on a tick cell switches it and colours the row.
    void ClickGrilla(int col, int fila);
    void Aceptar();

protected:
    bool Form_Load() override;

private:
    int m_colId = -1, m_colActivo = -1, m_colCodigo = -1, m_colDescripcion = -1, m_colRelacionado = -1;
};

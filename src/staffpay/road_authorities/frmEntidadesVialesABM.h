#pragma once
// "Organismos Viales": one road authority, with its assignment type (to
// services or to buses), which stays as created.

#include "EditorCodigo.h"

class QRadioButton;

class frmEntidadesVialesABM : public EditorCodigo {
    Q_OBJECT
    Q_PROPERTY(QString EntidadId MEMBER EntidadId)
    Q_PROPERTY(QString TipoAsignacion MEMBER TipoAsignacion)
public:
    explicit frmEntidadesVialesABM(QWidget* padre = nullptr);

    QString EntidadId, TipoAsignacion;

    // optTipoAsignacion(0) "A Servicio" (tag "S"), (1) "A Unidad" (tag "U").
    QRadioButton* optTipoAsignacion[2];

protected:
    bool Form_Load() override;
    bool ValidarPropio() override;
    int Grabar(bool alta) override;
};

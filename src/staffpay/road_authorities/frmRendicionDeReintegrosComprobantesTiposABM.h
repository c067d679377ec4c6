#pragma once
// "Tipos de Comprobantes": one receipt type of a company.

#include "EditorCodigo.h"

class frmRendicionDeReintegrosComprobantesTiposABM : public EditorCodigo {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString ComprobanteId MEMBER ComprobanteId)
public:
    explicit frmRendicionDeReintegrosComprobantesTiposABM(QWidget* padre = nullptr);

    QString Empresa, ComprobanteId;

protected:
    bool Form_Load() override;
    int Grabar(bool alta) override;
};

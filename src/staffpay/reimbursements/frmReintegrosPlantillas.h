#pragma once
// A company's reimbursement templates, active or annulled: add, modify,
// consult, annul or reactivate, and copy the list.

#include "ui/Ventana.h"

class QCheckBox;
class QPushButton;
class vaSpread;

class frmReintegrosPlantillas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmReintegrosPlantillas(QWidget* padre = nullptr);

    QString Empresa;
    // Written by the editor: true after it saved.
    bool Exito = false;

    vaSpread* grdPlantillas;
    QPushButton *cmdAgregar, *cmdConsultar, *cmdModificar, *cmdAnular, *cmdVolver, *cmdCopiarAlPortapapeles;
    QCheckBox* chkVerAnulados;

    void CargarListaPlantillas();
    // The list read again after a command, the same template chosen (or none).
    void Releer();
    void AnularActivarPlantilla();

protected:
    bool Form_Load() override;

private:
    void AbrirEditor(int tipoOperacion);
    QString CodigoActivo() const;

    int m_colCodigo = -1, m_colDescripcion = -1;
};

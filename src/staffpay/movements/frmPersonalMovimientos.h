#pragma once
// The movement types of a company's staff current accounts, active or
// annulled: add, modify, annul and activate; system types stay as they are.

#include "ui/Ventana.h"

class QCheckBox;
class QPushButton;
class vaSpread;

class frmPersonalMovimientos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmPersonalMovimientos(QWidget* padre = nullptr);

    // Written by the editor: true after it saved.
    bool Exito = false;
    // The company text of the account window's combo.
    QString Empresa;

    vaSpread* grdMovimientos;
    QPushButton *cmdAgregar, *cmdModificar, *cmdAnular, *cmdVolver;
    QCheckBox* chkVerAnulados;

    void CargarLista();
    // The list read again after a command, the same movement type chosen (or none).
    void Releer();
    void Agregar();
    void Modificar();
    void AnularActivar();

protected:
    bool Form_Load() override;

private:
    void BotonesParaFila(int fila);
    void CaraAnular(bool anulados);
    QString Dato(const char* columna, int fila) const;
    bool AbrirEditor(int tipoOperacion, int fila);
};

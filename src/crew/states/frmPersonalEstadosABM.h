#pragma once
// "Estados personal": the editor of one staff day state (add, modify,
// consult): code, description, colour, the default, assignable and annulled
// flags and the hours-settlement state. A default state is white,
// assignable and never annulled; white is kept for it. It writes the list's
// Exito before it closes by its buttons.

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QColorDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class fpText;

class frmPersonalEstadosABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
public:
    explicit frmPersonalEstadosABM(QWidget* padre = nullptr);

    int TipoOperacion = 0;   // 0 add, 1 modify, 2 consult
    QString Codigo;          // the state of modes 1 and 2
    qint64 ColorElegido = 0; // 0 while none is chosen

    QGroupBox* fraDatos;
    fpText* txtCodigo;
    fpText* txtDescripcion;
    QCheckBox* chkPorDefecto;
    QCheckBox* chkAsignable;
    QCheckBox* chkAnulado;
    QLabel* lblColor;
    QPushButton* cmdSeleccionarColor;
    CuadroCombo* cmbHomologados;
    QColorDialog* CommonDialog1;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    void CargarEstado();
    void SeleccionarColor();
    bool ValidarEstado();
    void GrabarEstado();

protected:
    bool Form_Load() override;

private:
    void PorDefectoCambiado();
    void MostrarColor(qint64 color);
    void Salir();
};

#pragma once
// A reimbursement template of a company: how many breakfasts, lunches,
// snacks, dinners and beds it pays and a fixed amount, with what that is
// worth at the company's current values. Add (0), modify (1) or consult (2).

#include <array>

#include "ui/Ventana.h"

class QGroupBox;
class QPushButton;
class fpCurrency;
class fpLongInteger;
class fpText;

class frmReintegrosPlantillasABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
public:
    explicit frmReintegrosPlantillasABM(QWidget* padre = nullptr);

    QString Empresa, Codigo;
    int TipoOperacion = 0;

    fpText *txtCodigo, *txtDescripcion, *txtObservaciones;
    // Breakfast, lunch, snack, dinner, bed.
    std::array<fpLongInteger*, 5> Cant{};
    std::array<fpCurrency*, 5> Uni{}, Imp{};
    fpCurrency *fpMontoFijo, *fpTotal;
    QGroupBox *fraTextos, *fraCalculos;
    QPushButton *cmdAceptar, *cmdCancelar, *cmdVolver;

    void CalcularImportesPlantilla();
    bool ValidarPlantilla();
    void AceptarPlantilla();

protected:
    bool Form_Load() override;

private:
    void Salir();
};

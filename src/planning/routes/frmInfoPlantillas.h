/*
 * Declares the template list window, whose private methods share the company combo, the catalogue
 * list and the Exito flag.
 */
#pragma once
// The characteristic templates of a company: search, add, modify, consult,
// cancel and activate again, and the characteristics list.

#include <memory>

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class ListaCatalogo;
class vaSpread;

class frmInfoPlantillas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmInfoPlantillas(QWidget* padre = nullptr);
    ~frmInfoPlantillas() override;

    // Set by name from frmInfoPlantillasABM after a save and cleared by AbrirDialogo before each
    // dialog, so it speaks for the last dialog alone.
    bool Exito = false;

    CuadroCombo* cmbEmpresas;
    QPushButton* cmdEmpresasSeleccionar;
    QPushButton* cmdBuscar;
    vaSpread* grdPlantilla;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdConsultar;
    QPushButton* cmdAnular;
    QPushButton* cmdCaracteristicasABM;
    QPushButton* cmdVolver;
    QLabel* lblBusqueda;

    void CargarGrillaPlantillas();

protected:
    bool Form_Load() override;

private:
    void CargarComboEmpresas();
    // Not a plain test: it also shows the message, so callers just return when it is true.
    bool EmpresaVacia();
    QString Dato(const QString& columna, int fila) const;
    // For tipo 0 the codigo is ignored and the dialog keeps its empty one.
    void AbrirDialogo(qint32 tipo, const QString& empresa, const QString& codigo);
    void AgregarPlantilla();
    void ModificarPlantilla();
    void ConsultarPlantilla();
    void AnularPlantilla(bool anular);

    ListaCatalogo* Lista;
};

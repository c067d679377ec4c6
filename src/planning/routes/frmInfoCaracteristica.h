/*
 * Declares the list window and its Exito property, through which the edit dialog reports a save
 * back to the window that opened it.
 */
#pragma once
// The service characteristics (one list for the whole database): add,
// modify, consult, cancel and activate them again.

#include <memory>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class ListaCatalogo;
class vaSpread;

class frmInfoCaracteristica : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmInfoCaracteristica(QWidget* padre = nullptr);
    ~frmInfoCaracteristica() override;

    // The dialog sets this by the text "Exito", so a new name here must be carried over to
    // frmInfoCaracteristicaABM.
    bool Exito = false;

    QPushButton* cmdBuscar;
    vaSpread* grdCaracteristica;
    QPushButton* cmdAgregar;
    QPushButton* cmdModificar;
    QPushButton* cmdConsultar;
    QPushButton* cmdAnular;
    QPushButton* cmdVolver;
    QLabel* lblBusqueda;

    void CargarGrillaCaracteristicas();

protected:
    bool Form_Load() override;

private:
    QString Dato(const QString& columna, int fila) const;
    // codigo is empty when tipo is 0, since there is no record to load yet.
    void AbrirDialogo(qint32 tipo, const QString& codigo);
    void AgregarCaracteristica();
    void ModificarCaracteristica();
    void ConsultarCaracteristica();
    void AnularCaracteristica(bool anular);

    ListaCatalogo* Lista;
};

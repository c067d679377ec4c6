#pragma once
// "Seleccion de Agencias": the sales agencies the marked stretches of a
// promotion template are restricted to. The editor hands in the stretches
// (Iniciar, AgregarTramos); "&Aceptar" sends the agencies ticked and the
// stretches to the session's temporary agency rows, and Exito tells whether
// they went through.

#include <QList>
#include <QString>

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QPushButton;
class fpText;
class vaSpread;

class frmServiciosPromociones2Agencias : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool Exito READ Exito)
public:
    explicit frmServiciosPromociones2Agencias(QWidget* padre = nullptr);

    QString Empresa;
    bool Exito() const { return m_exito; }

    // Empties the stretch list.
    void Iniciar();
    void AgregarTramos(const QString& sOrigen, const QString& sDestino, const QString& sCalidad, const QString& sFPAGO);

    void Buscar();
    // Sends the batch; false when it did not go through (the dialog stays open).
    bool GrabarAgencias();

    fpText* fpCodigo;
    fpText* fpNombre;
    fpText* fpLocalidad;
    CuadroCombo* cmbProvincias;
    QPushButton* cmdProvinciasSeleccionar;
    CuadroCombo* cmbPaises;
    QPushButton* cmdSeleccionarPaises;
    QPushButton* cmdBuscar;
    QCheckBox* chkSeleccionartodos;
    vaSpread* grdAgencias;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    struct Tramo {
        QString sOrigen, sDestino, sCalidad, sFPAGO;
    };
    void MarcarFila(int fila);
    void SeleccionarTodos();
    int ColumnaSel() const;

    QList<Tramo> m_tramos{Tramo{}};
    bool m_exito = false;
    bool m_guarda = false;
};

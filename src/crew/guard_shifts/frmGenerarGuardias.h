#pragma once
// "Generación de Guardia desde Plantilla": creates one guard shift per day
// picked on the calendar from one template, with the times, description
// and ordered drivers shown. Days that already hold a shift with the
// template's code are passed over; days the server refuses are listed
// apart, and the window then stays open so they can be tried again.

#include <QDate>
#include <QList>
#include <QStringList>

#include "VentanaGuardia.h"

class CalendarioMensual;
class QLabel;
class fpText;

class frmGenerarGuardias : public VentanaGuardia {
    Q_OBJECT
    Q_PROPERTY(int PlantillaID MEMBER PlantillaID)
public:
    explicit frmGenerarGuardias(QWidget* padre = nullptr);
    ~frmGenerarGuardias() override;

    int PlantillaID = 0;
    QDate FechaServidor;

    // The days of the last run passed over (a shift with the code) and refused.
    QStringList FechasSalteadas;
    QStringList FechasFallidas;
    // The days whose shift the last run made.
    QList<QDate> FechasGeneradas;

    QGroupBox* fmeDatos;
    QLabel* txtCodigo;
    QLabel* txtEmpresa;
    QLabel* txtOfiTrafico;
    fpText* txtDescripcion;
    CalendarioMensual* ssCalendario;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    bool Design() override;
    void CargarDatosIniciales();
    // False when nothing ran or some day was refused (the window stays open).
    bool GenerarGuardiasDesdePlantilla();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool m_disenioAplicado = false;
};

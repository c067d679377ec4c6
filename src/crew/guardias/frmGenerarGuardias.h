#pragma once
// "Generación de Guardia desde Plantilla": creates one guard shift per day
// picked on the calendar from one template, with the times, description
// and ordered drivers shown. Days that already hold a shift with the
// template's code are passed over; days the server refuses are listed
// apart, and the window then stays open so they can be tried again.

#include <QDate>
#include <QStringList>

#include "ui/Ventana.h"

class CalendarioMensual;
class EditorConductores;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class fpDateTime;
class fpText;
class vaSpread;

class frmGenerarGuardias : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int PlantillaID MEMBER PlantillaID)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString OficinaDeTrafico MEMBER OficinaDeTrafico)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(QString HoraDesde MEMBER HoraDesde)
    Q_PROPERTY(QString HoraHasta MEMBER HoraHasta)
public:
    explicit frmGenerarGuardias(QWidget* padre = nullptr);
    ~frmGenerarGuardias() override;

    int PlantillaID = 0;
    QString Empresa;
    QString OficinaDeTrafico;
    QString Codigo;
    QString Descripcion;
    QString HoraDesde;
    QString HoraHasta;
    QDate FechaServidor;
    int HorasGuardia = 0;

    // The days of the last run passed over (a shift with the code) and refused.
    QStringList FechasSalteadas;
    QStringList FechasFallidas;

    QGroupBox* fmeDatos;
    QLabel* txtCodigo;
    QLabel* txtEmpresa;
    QLabel* txtOfiTrafico;
    fpText* txtDescripcion;
    fpDateTime* txtHoraDesde;
    fpDateTime* txtHoraHasta;
    QGroupBox* fmeConductores;
    vaSpread* grdEmpleados;
    QPushButton* cmdAgregar;
    QPushButton* cmdEliminar;
    QPushButton* cmdArriba;
    QPushButton* cmdAbajo;
    CalendarioMensual* ssCalendario;
    QProgressBar* prg;
    QFrame* fmeBotones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    EditorConductores* Conductores;

    bool Design() override;
    void CargarDatosIniciales();
    // False when nothing ran or some day was refused (the window stays open).
    bool GenerarGuardiasDesdePlantilla();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ProponerFin();
    QString m_finRecordado;
    QTime m_ultimoInicio;
    bool m_disenioAplicado = false;
};

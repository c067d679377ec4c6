#pragma once
// The automatic putting-on-sale settings of a model, or of an outbound model
// and its return together: whether the server job puts the model's services
// on sale by itself, from which date it works, which service dates it covers
// and the last date it processed. For a pair the return's dates follow from
// the outbound's and are saved beside them. Month calendars show the days
// already on sale; "&Historial" lists the stored settings; a hidden command
// runs the job at once. The caller reads Cancelar after the modal show.

#include <QDate>
#include <QHash>
#include <QString>

#include "ui/Ventana.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CalendarioMensual;
class fpDateTime;

class frmModelosPVAutomatica : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString ServicioVinculado MEMBER ServicioVinculado)
    Q_PROPERTY(bool EsIda MEMBER EsIda)
    Q_PROPERTY(bool EsIdaVuelta MEMBER EsIdaVuelta)
    Q_PROPERTY(QString HoraIda MEMBER HoraIda)
    Q_PROPERTY(QString HoraVuelta MEMBER HoraVuelta)
    Q_PROPERTY(bool Cancelar READ Cancelar)
public:
    explicit frmModelosPVAutomatica(QWidget* padre = nullptr);
    ~frmModelosPVAutomatica() override;

    QString Empresa;
    QString Servicio;
    QString ServicioVinculado;
    bool EsIda = false;
    bool EsIdaVuelta = false;
    QString HoraIda;
    QString HoraVuelta;
    bool Cancelar() const { return m_cancelar; }

    QLabel* lblTitulo[3];
    QLabel* lblEmpresa;
    QLabel* lblServicio;
    QLabel* lblServicioVta;
    QGroupBox* fraPuesta;
    QRadioButton* optPuestaAutomaticaHabilitar;
    QRadioButton* optPuestaAutomaticaDeshabilitar;
    QGroupBox* fraHabilitar;
    fpDateTime* fpFechaProcesoDesde;
    fpDateTime* fpFechaServicioDesde;
    fpDateTime* fpFechaServicioHasta;
    QPushButton* cmdIgual;
    QLabel* lblUltimoProceso;
    QGroupBox* fraHabilitarVuelta;
    QLineEdit* fpFechaProcesoDesdeVuelta;
    fpDateTime* fpFechaServicioDesdeVuelta;
    QLineEdit* fpFechaServicioHastaVuelta;
    QLabel* lblUltimoProcesoVinculado;
    QLabel* lblCalendario[2];
    CalendarioMensual* SSMonth1;
    CalendarioMensual* SSMonth2;
    QLabel* lblPuestaManual;
    QLabel* lblPuestaAutomatica;
    QLabel* lblDesdoble;
    QLabel* lblEventual;
    QFrame* linAdicional;
    QLabel* lblAdicional;
    QPushButton* cmdBuscar;
    QGroupBox* fraAlta;
    QLabel* lblAltaUsuario;
    QLabel* lblAltaFecha;
    QPushButton* cmdHistorial;
    QPushButton* cmdCorrerProceso;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // What the design procedure gave.
    int MaxDiasParaLaVuelta() const { return m_maxDiasVuelta; }
    int DesfasajeVuelta() const { return m_desfasaje; }
    // The days between the outbound's departure and the return's: the whole
    // days of the journey, and one more when the outbound does not leave
    // before the return (the times compared as "hh:nn").
    static int Desfasaje(double diasServicio, const QString& horaIda, const QString& horaVuelta);
    // The time as "hh:nn" when it reads as a time, else the text trimmed.
    static QString HoraComparable(const QString& hora);

    void Buscar();
    void Aceptar();
    void CorrerProceso();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A field or label holds a date when its text reads as "dd/mm/yyyy".
    static QDate FechaDe(const QString& texto);
    static QString TextoDe(const QDate& fecha);

    void Disponer();
    void PrepararCalendario(CalendarioMensual* calendario);
    void PintarCalendario(CalendarioMensual* calendario);
    bool CargarFechas(const QString& modelo);
    void CargarDatos();
    bool Validar();
    void Grabado();

    // The rules that tie the fields together, run whenever a value changes.
    void OpcionCambiada();
    void CambioProcesoDesde();
    void CambioServicioDesde();
    void CambioServicioHasta();
    void CambioServicioDesdeVuelta();
    void CalcularUltimoProcesoVuelta();
    void CalcularHastaVuelta();
    void VueltaAlMinimo();
    void Vigilar(fpDateTime* campo, void (frmModelosPVAutomatica::*regla)());

    bool m_cancelar = false;
    int m_maxDiasVuelta = 0;
    int m_desfasaje = 0;
    QHash<const fpDateTime*, QDate> m_vistas;   // the date each field last showed
};

#pragma once
// "Asignación de Unidades": gives one bus to a dated service and, for one leg
// of an outbound/return pair, to the paired service as well. The caller (the
// services-on-sale board, the three assignment diagrams or the off-line trip
// editor, told apart by FormLlamador) sets the properties, calls Design and
// shows it modally; the dialog writes its outcome into the caller: its Exito
// (callers 0 to 3), or the chosen bus (caller 4). The board and the diagrams
// hold the service's "ASI" lock while it is open; the dialog takes none.
//
//   auto asignar = RegistroVentanas::Crear("frmMicrosAsignar", this);
//   asignar->Fijar("EmpresaServicio", "ZOL").Fijar("CodigoServicio", "1001")
//       .Fijar("Set_ServicioFecha", "19/12/2026 07:30").Fijar("FormLlamador", 0) ...;
//   if (asignar->Design())
//       Plataforma::MostrarModal(asignar.get());
//   // this->Exito now says whether to search again

#include <QDateTime>
#include <QString>

#include "fleet/Unidades.h"
#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class vaSpread;

class frmMicrosAsignar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaSeleccionada MEMBER EmpresaSeleccionada)
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString CodigoServicio MEMBER CodigoServicio)
    Q_PROPERTY(QString Set_ServicioFecha MEMBER Set_ServicioFecha)
    Q_PROPERTY(QString Calidad MEMBER Calidad)
    Q_PROPERTY(int CantidadAsientos MEMBER CantidadAsientos)
    Q_PROPERTY(QString KmPactadosServicio READ KmPactadosServicioTexto WRITE SetKmPactadosServicio)
    Q_PROPERTY(bool PermisoKmExcedidos MEMBER PermisoKmExcedidos)
    Q_PROPERTY(QString AgenciaTrafico MEMBER AgenciaTrafico)
    Q_PROPERTY(bool EsIdaVuelta MEMBER EsIdaVuelta)
    Q_PROPERTY(bool EsIda MEMBER EsIda)
    Q_PROPERTY(QString CodigoServicioVinculado MEMBER CodigoServicioVinculado)
    Q_PROPERTY(QString FechaSalidaVinculado MEMBER FechaSalidaVinculado)
    Q_PROPERTY(QString CalidadServicioVinculado MEMBER CalidadServicioVinculado)
    Q_PROPERTY(bool ServicioFueraDeLinea MEMBER ServicioFueraDeLinea)
    Q_PROPERTY(int FormLlamador MEMBER FormLlamador)
    Q_PROPERTY(bool PermisoAsignarUnidadesSolapadas MEMBER PermisoAsignarUnidadesSolapadas)
    Q_PROPERTY(QString EmpresaDistribucionAnterior MEMBER EmpresaDistribucionAnterior)
    Q_PROPERTY(QString CodigoDistribucion MEMBER CodigoDistribucion)
    Q_PROPERTY(QString ServicioOrigen MEMBER ServicioOrigen)
    Q_PROPERTY(QString ServicioDestino MEMBER ServicioDestino)
    Q_PROPERTY(QString CodigoCamino MEMBER CodigoCamino)
    Q_PROPERTY(bool Exito MEMBER m_exitoReubicacion)
public:
    explicit frmMicrosAsignar(QWidget* padre = nullptr);
    ~frmMicrosAsignar() override;

    // Who opened the dialog, and so where its outcome goes.
    enum Llamadores {
        ServiciosEnVenta = 0,
        GrillaServicios = 1,
        GrillaPersonal = 2,
        GrillaUnidades = 3,
        OtrosServicios = 4
    };

    QString EmpresaSeleccionada; // the company the calling board accepted last (full combo text)
    QString EmpresaServicio; // company code of the service
    QString CodigoServicio;
    QString Set_ServicioFecha; // departure, "dd/mm/yyyy hh:nn" as the caller has it
    QString Calidad;           // class code of the service
    int CantidadAsientos = 0;
    qint32 KmPactadosServicio = 0;
    bool PermisoKmExcedidos = false;
    QString AgenciaTrafico; // traffic head to start the filter on
    bool EsIdaVuelta = false;
    bool EsIda = false;
    QString CodigoServicioVinculado;
    QString FechaSalidaVinculado;
    QString CalidadServicioVinculado;
    bool ServicioFueraDeLinea = false;
    int FormLlamador = ServiciosEnVenta;
    bool PermisoAsignarUnidadesSolapadas = false;
    bool PermisoAsignarUnidadesDistintaCabecera = false;
    QString EmpresaDistribucionAnterior, CodigoDistribucion, ServicioOrigen, ServicioDestino, CodigoCamino;

    QString KmPactadosServicioTexto() const { return QString::number(KmPactadosServicio); }
    void SetKmPactadosServicio(const QString& texto) { KmPactadosServicio = texto.trimmed().toInt(); }

    bool Design() override;
    // "&Buscar".
    void BuscarUnidades();
    // "&Aceptar" and a double click on a candidate: checks, confirms and assigns.
    void AsignarUnidad();
    // Enables or disables the filters and the candidate grid.
    void HabilitarSeleccion(bool habilitar);
    bool MostrandoSuperposicion() const;

    CuadroCombo* cmbEmpresa;
    CuadroCombo* cmbCabeceraTrafico;
    QCheckBox* chkCabeceraTraficoTodas;
    QPushButton* B_Buscar;
    QLabel* LblSerCod;
    QLabel* LblFecSal;
    QLabel* LblHorSal;
    QLabel* LblKms;
    QLabel* lblSerCodVinculado;
    QLabel* lblFecSalVinculado;
    QLabel* lblHorSalVinculado;
    QLabel* lblKmsVinculado;
    QCheckBox* chkIda;
    QCheckBox* chkVuelta;
    QFrame* linSeparador;
    QLabel* lblCantidad;
    QLabel* lblBusqueda;
    QLabel* lblNotaDistintaCabecera;
    vaSpread* Gr_MaeMic;
    QFrame* fraSuperposicion;
    vaSpread* grdSolapados;
    QLabel* lblMensaje;
    QPushButton* B_Agregar;
    QPushButton* B_Cancelar;
    QPushButton* cmdVerPlano;
    Unidades::MarcasVencimiento Marcas;

protected:
    bool Form_Load() override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // One service to assign the bus to: the dialog's own or its pair's.
    struct Tramo {
        QString Codigo;
        QString FechaTexto; // as the caller gave it
        QDateTime Salida;
        QString Calidad;
        bool Propio = true;
        QCheckBox* Casilla = nullptr;
    };
    Tramo TramoPropio() const;
    Tramo TramoVinculado() const;

    void DisponerTramos();
    void VaciarGrilla();
    void MarcarUnidades();
    void PintarAptas();
    void VerPlano();
    void Cancelar();
    void Aceptar();
    QString Dato(const char* columna) const;

    // Part of AsignarUnidad (frmMicrosAsignar_Asignar.cpp).
    // The company of the chosen bus: the combo's text and its code.
    QString EmpresaUnidadTexto() const;
    QString EmpresaUnidadCodigo() const;
    bool ValidarAsignacion();
    bool VerificarSuperposicion();
    bool ConfirmarAsignacion(const QString& interno);
    bool AsignarTramo(const Tramo& tramo);
    bool VerificarPlanoYCalidad(const Tramo& tramo);
    bool PrepararCalidadesExcepcion(const Tramo& tramo);
    bool ReubicarPasajeros(const Tramo& tramo);
    void AsignarFueraDeLinea();
    // Closes the dialog and, for the board and the diagrams, sets the caller's Exito.
    void Terminar(bool exito);
    void Descargarse();

    QGridLayout* m_tramos = nullptr;
    clsGrilla m_busqueda;
    bool m_ordenAscendente = false;
    bool ObtieneCalidadTaquilla = false;
    bool m_exitoReubicacion = false;
    // A leg already assigned while the dialog stays open: the caller must search again.
    bool m_tramoAsignado = false;
    bool m_terminando = false;
};

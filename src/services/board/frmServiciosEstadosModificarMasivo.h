#pragma once
// Puts many services on sale or takes them off sale at once: the services of
// the board's last search, marked "Activo" or "Inactivo" row by row and
// changed one by one, each row telling its outcome.

#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class vaSpread;

class frmServiciosEstadosModificarMasivo : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Conexion MEMBER Conexion)
    Q_PROPERTY(bool PermisoModificarEstadosMasivo MEMBER PermisoModificarEstadosMasivo)
    Q_PROPERTY(bool PermisoExtraordinario MEMBER PermisoExtraordinario)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosEstadosModificarMasivo(QWidget* padre = nullptr);

    QString Empresa;
    QString Conexion;
    bool PermisoModificarEstadosMasivo = false;
    bool PermisoExtraordinario = false;
    bool Exito = false;

    vaSpread* grdServicios;
    QFrame* panBusqueda;
    QLabel* lblBusqueda;
    QCheckBox* chkCambioEspecial;
    QPushButton* cmdActivar;
    QPushButton* cmdInactivar;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdGuardar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    bool Design() override;
    void CargarGrilla();
    void MarcarSeleccionados(const QString& estado);
    bool HayCambiosMarcados() const;
    void AplicarCambios();
    // Changes one service; answers whether it changed, and the row's message.
    bool CambiarEstadoFila(const QString& empresa, const QString& codigo, const QString& fecha, const QString& estado,
                           const QString& usuario, QString& mensaje);
    void LimpiarMarcas();
    void HabilitarBotones(bool habilitar);
    bool HayCambiosPendientes() const { return m_pendientes; }
    // Marks made and not applied.
    bool HayCambiosSinGuardar() const override { return m_pendientes; }
    void reject() override;

    void cmdGuardar_Click();
    void cmdCancelar_Click();
    void cmdVolver_Click();

    // The grid column of a header ("Código", "EstadoSP", ...), 0 when missing.
    int Columna(const QString& cabecera) const;

private:
    clsGrilla m_busqueda;
    bool m_pendientes = false;
    int m_colCodigo = 0, m_colFecha = 0, m_colHora = 0, m_colFechaSP = 0, m_colDia = 0, m_colOri = 0, m_colDes = 0,
        m_colEstadoActual = 0, m_colEstadoSP = 0, m_colEstadoNuevo = 0, m_colMensajes = 0, m_colEmpresa = 0;
};

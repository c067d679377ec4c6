#pragma once
// Splits a service on sale in two along its stops: the original keeps the
// stops of the first list, a new service is made for those of the second.
// The design procedure takes the "DES" lock; the window gives it back when
// it closes in any way without a split.

#include <QDateTime>

#include "ui/Ventana.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmServicioDesdoble : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* apl MEMBER apl)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString FechaServicio MEMBER FechaServicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(bool PermisoModificarClase MEMBER PermisoModificarClase)
    Q_PROPERTY(int Cancel MEMBER Cancel)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServicioDesdoble(QWidget* padre = nullptr);
    ~frmServicioDesdoble() override;

    QObject* apl = nullptr;
    QString Empresa;
    QString Servicio;
    QString FechaServicio;
    QString Fecha;
    bool PermisoModificarClase = false;
    int Cancel = 0;
    bool Exito = false;

    bool Design() override;

    // The first row whose cell in that column equals the text (trimmed, any
    // case); column 2 of it becomes the current cell. 0 when none.
    Q_INVOKABLE int GrillaBuscarFila(vaSpread* grilla, const QString& texto, int columna);
    // The journey text of a stop list; false on a negative wait after the first stop.
    bool CadenaCamino(vaSpread* lista, QString& cadena);
    // The server's journey for a stop list, asking the distance when it knows none.
    bool VerificarCamino(const QString& empresa, vaSpread* lista, QString& camino);
    bool RecalcularHorarios(bool conPreguntas);
    bool BloqueoTomado() const { return m_bloqueo; }

    // Stop editing (also reached from the popup menu).
    void Copiar();
    void Mover();
    void Eliminar();
    void Colorear(vaSpread* lista);
    // Captions of copy and move: from the original list (true) or to it.
    void FijarDireccion(bool desdeOriginal);

    QLineEdit* txtCodigo;
    QLineEdit* txtFecha;
    QLineEdit* txtHora;
    QLineEdit* txtPlanoMicro;
    QLabel* txtCalidad;
    QLineEdit* txtDescuento;
    QLineEdit* txtCodigoN;
    fpDateTime* txtFechaN;
    fpDateTime* txtHoraN;
    QComboBox* cboPlanoMicroN;
    QLabel* txtCalidadN;
    QLineEdit* txtDescuentoN;
    QGroupBox* fraComentarios;
    QGroupBox* fraComentarioNuevos;
    vaSpread* grdComentarioOriginal;
    vaSpread* grdComentariosNuevos;
    vaSpread* griParadas;
    vaSpread* griParadasN;
    vaSpread* griOculta;
    QGroupBox* panInfoAdicional;
    vaSpread* griConsulta;
    QPushButton* cmdConsultar;
    QPushButton* cmdMover;
    QPushButton* cmdCopiar;
    QPushButton* cmdBorrar;
    QPushButton* cmdDesdoblar;
    QPushButton* cmdCancelar;
    QMenu* mnuParadas;
    QAction* mnuParadasMover;
    QAction* mnuParadasCopiar;
    QAction* mnuParadasEliminar;

protected:
    void hideEvent(QHideEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cmdDesdoblar_Click();
    void cmdCancelar_Click();
    void cmdConsultar_Click();
    void Generar(const QString& verificar);
    bool EnviarComentarios();
    // False when the class chooser was cancelled.
    bool ElegirClase(QString& clase);
    void SumarMinutos(int minutos);
    void Seguimiento();
    void ArmarMatriz();
    void PrepararComentarios(vaSpread* lista);
    void LiberarBloqueo();

    bool m_bloqueo = false;
    bool m_desdoblado = false;
    QString m_claseOriginal;
    QDateTime m_salidaServicio;
};

#pragma once
// Adds or modifies one journey: the route, the route stops it serves (its
// points), the minutes from the point before and the wait at each, with
// the kilometres, the speed of every section and the average worked out as
// the planner types; saved in one batch. The occasional-service screen
// opens it on its route and reads the new code from its RecorridoCreado.
// Its callers set its company (Empresa, the full combo text).

#include <QString>

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class fpText;
class vaSpread;

class frmRecorridosABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(qint32 TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString CodigoRecorrido MEMBER CodigoRecorrido)
    Q_PROPERTY(QString CodigoRuta MEMBER CodigoRuta)
    Q_PROPERTY(qint32 Distancia MEMBER Distancia)
    Q_PROPERTY(QString Comentario MEMBER Comentario)
    Q_PROPERTY(qint32 InActivo MEMBER InActivo)
    Q_PROPERTY(QString InactivoComentario MEMBER InactivoComentario)
    Q_PROPERTY(bool SoloTiemposEspera MEMBER SoloTiemposEspera)
    Q_PROPERTY(bool ServiciosEventual MEMBER ServiciosEventual)
    Q_PROPERTY(qint32 PermiteTramosNegativos MEMBER PermiteTramosNegativos)
public:
    explicit frmRecorridosABM(QWidget* padre = nullptr);

    QString Empresa;
    qint32 TipoOperacion = 0; // 0 add, 1 modify
    QString CodigoRecorrido;
    QString CodigoRuta;
    qint32 Distancia = 0;
    QString Comentario;
    qint32 InActivo = 0;
    QString InactivoComentario;
    bool SoloTiemposEspera = false;
    bool ServiciosEventual = false;
    qint32 PermiteTramosNegativos = 0;

    // Columns of the points grid, by position.
    enum Columna { ColParada = 1, ColDescripcion, ColKms, ColPunto, ColTiempo, ColKmsRuta, ColEspera, ColVelocidad };

    QLabel* lblCodigoRecorrido;
    fpText* txtCodigoRecorrido;
    QPushButton* cmdMostrarAyuda;
    QLabel* lblRuta;
    CuadroCombo* cmbRutas;
    QPushButton* cmdSeleccionarRutas;
    QLabel* lblCrear;
    CuadroCombo* cmbRecorridos;
    QPushButton* cmdSeleccionarRecorridos;
    QLabel* Label1;
    fpText* txtComentario;
    QLabel* lblKms;
    QLabel* lblDistancia;
    QLabel* Label2;
    QLabel* lblKmHoraPromedio;
    QGroupBox* fraInActivo;
    QCheckBox* chkInActivo;
    fpText* txtInActivoComentario;
    vaSpread* grdRecorridos;
    QPushButton* cmdAgregar;
    QPushButton* cmdCancelar;

    double DistanciaTotal = 0;

    void AlternarPunto(int fila);
    void RecalcularDistancias();
    void CalcularVelocidades();
    void Aceptar();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CargarComboRutas();
    void CargarParadasRuta(const QString& ruta);
    void CargarItemsRecorrido(const QString& recorrido);
    void CargarRecorridoEventual();
    void CargarRecorridoModificar();
    void LimpiarTiempos();
    void FormatearGrilla();
    void BloquearSalvoEspera();
    double CalcularKmDesdeAnterior(int fila) const;
    bool Marcado(int fila) const;
    int Entero(int col, int fila) const;
    bool ExisteRecorrido();
    void MostrarAyudaRecorridos();
    bool ValidarAlta();
    bool ValidarModificacion();
    bool ValidarTiempos();
    void GrabarRecorrido();
    void RutaElegida();
    void MinutosCambiados(int fila);
    void MarcarCelda(int col, int fila, bool amarilla, bool bloqueada);

    bool m_cargando = false;
    bool m_grabado = false;
};

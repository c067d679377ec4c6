#pragma once
// Adds or modifies one route of a company: its code, its stops picked from
// the list of all stops (numbered multi-select, inserted above or below the
// active stop), the distance of each stop from the one before, the outbound
// flag and a comment, saved in one batch. The occasional-service screen
// opens it to make a route from its temporary stops and reads the new code
// from its RutaCreada.

#include <QString>
#include <memory>

#include "ui/Ventana.h"

class Llamada;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class clsGrilla;
class fpText;
class vaSpread;

class frmRutasABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(qint32 TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString Ruta MEMBER Ruta)
    Q_PROPERTY(QString Comentarios MEMBER Comentarios)
    Q_PROPERTY(bool Ida MEMBER Ida)
    Q_PROPERTY(bool ServiciosEventual MEMBER ServiciosEventual)
public:
    explicit frmRutasABM(QWidget* padre = nullptr);
    ~frmRutasABM() override;

    QString Empresa;
    qint32 TipoOperacion = 0; // 0 add, 1 modify
    QString Ruta;
    QString Comentarios;
    bool Ida = false;
    bool ServiciosEventual = false;

    QLabel* lblTituloRuta;
    fpText* txtRuta;
    QPushButton* cmdMostrarAyuda;
    QCheckBox* chkIda;
    fpText* txtComentarios;
    QLabel* lblOrigen;
    QLabel* lblDestino;
    QLabel* lblDistancia;
    QFrame* panBasada;
    QLabel* lblBasadaEnRuta;
    QLabel* lblBasadaOrigen;
    QLabel* lblBasadaDestino;
    QGroupBox* frRuta;
    vaSpread* grdRutas;
    QPushButton* cmdQuitarParada;
    QPushButton* cmdInvertirParadas;
    QPushButton* cmdLimpiar;
    QGroupBox* fraParadasDisponibles;
    vaSpread* grdLocalidadesDisponibles;
    QLabel* Label7;
    QLabel* lblBusquedaLocalidades;
    QPushButton* cmdAgregarParadaArriba;
    QPushButton* cmdAgregarParadasAbajo;
    QPushButton* cmdQuitarSeleccion;
    QPushButton* cmdAgregar;
    QPushButton* cmdCancelar;

    // What the editor keeps while it is open.
    int CantidadSeleccionadas() const { return m_seleccionadas; }
    double DistanciaTotal() const { return m_distancia; }
    bool ParadaSeleccionada(int fila) const;

    // The commands, as their buttons run them.
    void AgregarParadasSeleccionadas(bool arriba);
    void AlternarSeleccionParada(int fila);
    void QuitarSeleccion();
    void QuitarParada();
    void LimpiarParadas();
    void InvertirParadas();
    void Grabar();

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CargarParadasDisponibles();
    void CargarParadasRuta(const QString& ruta);
    void CargarParadasEventual();
    void CargarFilasDeRuta(const Llamada& sql);
    void AgregarParadaRuta(const QString& parada, bool arriba, double distancia, int fila);
    void EliminarParadasTomadas();
    void RenumerarSeleccion(int numero);
    void PintarSeleccion(int fila, bool seleccionada);
    void ActualizarOrigenDestino();
    void CalcularDistancia();
    void HabilitarQuitarParada(int fila);
    bool RutaUtilizada();
    void MarcarParadasUtilizadas();
    void MarcarParadaUtilizada(const QString& parada);
    void MostrarAyudaRutas();
    bool ValidarRuta();
    bool ExisteRuta();
    void PrepararGrillaRuta();
    void ReiniciarBusqueda();

    std::unique_ptr<clsGrilla> BuscadorGrilla;
    int m_seleccionadas = 0;
    double m_distancia = 0;
    bool m_calculando = false;
};

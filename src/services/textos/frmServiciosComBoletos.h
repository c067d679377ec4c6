#pragma once
// The "Se Anuncia a" announcement of the company's service codes on sale
// over a range of days, and their origin and destination legends where the
// company prints them: composed from the stops of the code's journey or
// typed, and saved per code when the row is left, on "&Grabar" or on
// closing.

#include "ui/Ventana.h"

class CuadroTexto;
class QLabel;
class QPushButton;
class clsGrilla;
class fpText;
class vaSpread;

class frmServiciosComBoletos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QString FechaHasta MEMBER FechaHasta)
public:
    explicit frmServiciosComBoletos(QWidget* padre = nullptr);
    ~frmServiciosComBoletos() override;

    static constexpr int LargoMensaje = 100;
    static constexpr int LargoLeyenda = 20;

    QString Empresa;
    // The days of the range as the board's date fields show them, "dd/mm/yyyy".
    QString FechaDesde;
    QString FechaHasta;

    vaSpread* griServicios;
    QLabel* Label2;
    vaSpread* griServiciosParadas;
    QLabel* Label1;
    CuadroTexto* txtComentario;
    QLabel* Label3_0;
    fpText* fpServicioLeyendaOrigen;
    QLabel* Label3_1;
    fpText* fpServicioLeyendaDestino;
    QPushButton* cmdGrabar;
    QPushButton* cmdSalir;
    QPushButton* cmdCopiarAlPortapapeles;
    QLabel* Label7;
    QLabel* lblBusqueda;

    bool Design() override;
    void CargarDatosServicio(int fila);
    // False when the save failed: the edit and its mark stay.
    bool GrabarComentario(bool preguntar);
    bool Modificado() const { return m_modificado; }
    // The row whose texts are shown; saves write to its code.
    int FilaActual() const { return m_filaActual; }

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool LeyendasVisibles() const;
    void AgregarParada(int fila);
    void Buscar(int* codigo);
    void Ordenar(int col);
    void FilaDejada(int fila, int nuevaFila, bool* cancelar);
    void MostrarTexto(QWidget* campo, const QString& texto);

    std::unique_ptr<clsGrilla> m_buscador;
    bool m_modificado = false;
    bool m_leyendas = false;
    bool m_mostrando = false;
    int m_filaActual = 0;
};

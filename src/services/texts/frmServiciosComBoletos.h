#pragma once
// The "Se Anuncia a" announcement of the company's service codes on sale
// over a range of days, and their origin and destination legends where the
// company prints them: composed from the stops of the code's journey or
// typed, and saved per code when the row is left, on "&Grabar" or on
// closing.

#include "EdicionPorFila.h"

class CuadroTexto;
class QLabel;
class fpText;
class vaSpread;

class frmServiciosComBoletos : public EdicionPorFila {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QString FechaHasta MEMBER FechaHasta)
public:
    explicit frmServiciosComBoletos(QWidget* padre = nullptr);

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

    bool Design() override;
    void CargarDatosServicio(int fila);

protected:
    bool GrabarFila(int fila) override;
    void MostrarFila(int fila) override { CargarDatosServicio(fila); }

private:
    bool LeyendasVisibles() const;
    void AgregarParada(int fila);
    void Buscar(int* codigo);
    void Ordenar(int col);
    void MostrarTexto(QWidget* campo, const QString& texto);

    bool m_leyendas = false;
};
